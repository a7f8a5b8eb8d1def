// Standard output as skald-report writes it: through a buffer of its own onto the file
// descriptor, so that the first write that fails is known with its reason (a full disk, a
// closed pipe) and the run can end there.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace skald::cli {

class OutputFile : public std::streambuf {
public:
    // Writes to `fd`, which stays open; what is still buffered is written by the destructor.
    explicit OutputFile(int fd);
    ~OutputFile() override;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The errno of the first write that failed; 0 while none has. Nothing is written after it.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    int fd_;
    int error_ = 0;
    std::vector<char> buffer_;
};

// Why writing to `out` failed: the system's reason when `out` writes through an OutputFile,
// a plain sentence otherwise. Empty for a closed pipe, which a reader that has seen enough
// closes on purpose and which is therefore not told about.
std::string WriteErrorReason(const std::ostream& out);

// Writes "skald-report: write error: REASON" to `err` (nothing for a closed pipe) and returns
// the exit status of a run whose output was lost.
int TellWriteError(const std::ostream& out, std::ostream& err);

// Flushes `out`: `status` when everything reached it, else TellWriteError.
int FinishOutput(std::ostream& out, std::ostream& err, int status);

}  // namespace skald::cli
