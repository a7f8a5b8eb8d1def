/*
 * Collects output in a buffer and hands it to a file descriptor, keeping the errno of the first
 * write that fails. Both overflow and sync empty the buffer through Drain, and their result sets
 * the state of the stream above. The functions at the end turn that state and the kept errno into
 * a message and an exit status.
 */
#include "output_file.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace skald::cli {

namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 16;

long long WriteSome(int fd, const char* bytes, std::size_t count) {
#ifdef _WIN32
    return _write(fd, bytes, static_cast<unsigned>(count));
#else
    return ::write(fd, bytes, count);
#endif
}

}  // namespace

OutputFile::OutputFile(int fd) : fd_(fd), buffer_(kBufferSize) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

OutputFile::~OutputFile() {
    Drain();
}

bool OutputFile::Drain() {
    const char* next = pbase();
    const char* const end = pptr();
    // A write may take only part of the bytes: if 60 of 100 go out, the next round offers the
    // other 40. An interrupted write is repeated; one that returns 0 becomes EIO, which ends the
    // loop.
    while (error_ == 0 && next < end) {
        const long long written = WriteSome(fd_, next, static_cast<std::size_t>(end - next));
        if (written > 0)
            next += written;
        else if (written < 0 && errno == EINTR)
            continue;
        else
            error_ = written < 0 && errno != 0 ? errno : EIO;
    }
    // Emptied after a failure too: the unwritten bytes are dropped, not tried again.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

OutputFile::int_type OutputFile::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    // Called with eof there is no character to store, and not_eof reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int OutputFile::sync() {
    return Drain() ? 0 : -1;
}

std::string WriteErrorReason(const std::ostream& out) {
    const auto* file = dynamic_cast<const OutputFile*>(out.rdbuf());
    if (file == nullptr || file->Error() == 0) return "the output could not be written";
    if (file->Error() == EPIPE) return {};
    return std::generic_category().message(file->Error());
}

int TellWriteError(const std::ostream& out, std::ostream& err) {
    const std::string reason = WriteErrorReason(out);
    if (!reason.empty()) err << "skald-report: write error: " << reason << '\n';
    return 1;
}

int FinishOutput(std::ostream& out, std::ostream& err, int status) {
    out.flush();
    return out ? status : TellWriteError(out, err);
}

}  // namespace skald::cli
