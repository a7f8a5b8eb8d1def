#include "read/text_rules.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace skald {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads characters through a text, optionally stepping over blanks, and collects the
// characters of a number in the grammar both number rules share.
class NumberScanner {
public:
    NumberScanner(std::string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) {}

    // Scans one number from the start; returns false when there is none. `end()` then tells
    // where the scan stopped.
    bool Scan() {
        SkipBlanks();
        if (Peek() == '+' || Peek() == '-') {
            if (Peek() == '-') number_ += '-';
            Advance();
        }
        const std::size_t whole = TakeDigits();
        std::size_t fraction = 0;
        if (Peek() == '.') {
            const std::size_t dot = pos_;
            const std::size_t kept = number_.size();
            Advance();
            number_ += '.';
            fraction = TakeDigits();
            if (whole == 0 && fraction == 0) {
                pos_ = dot;
                number_.resize(kept);
            }
        }
        if (whole + fraction == 0) return false;
        if (Peek() == 'e' || Peek() == 'E') TakeExponent();
        end_ = pos_;
        return true;
    }

    std::size_t end() const { return end_; }
    const std::string& number() const { return number_; }

private:
    char Peek() {
        SkipBlanks();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void Advance() { ++pos_; }
    void SkipBlanks() {
        if (!skipBlanks_) return;
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    }
    std::size_t TakeDigits() {
        std::size_t n = 0;
        while (IsDigit(Peek())) {
            number_ += text_[pos_];
            Advance();
            ++n;
        }
        return n;
    }
    // An exponent belongs to the number only when at least one digit follows its sign.
    void TakeExponent() {
        const std::size_t start = pos_;
        const std::size_t kept = number_.size();
        Advance();
        number_ += 'e';
        if (Peek() == '+' || Peek() == '-') {
            number_ += text_[pos_];
            Advance();
        }
        if (TakeDigits() == 0) {
            pos_ = start;
            number_.resize(kept);
        }
    }

    std::string_view text_;
    bool skipBlanks_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::string number_;
};

// Decimal exponent of the leading significant digit, far enough to tell overflow from
// underflow when the conversion reports a value out of range.
bool TooLargeForDouble(const std::string& number) {
    long long digitsBeforePoint = 0;
    long long leadingZerosAfterPoint = 0;
    bool seenPoint = false, seenSignificant = false;
    std::size_t i = 0;
    for (; i < number.size() && number[i] != 'e'; ++i) {
        const char c = number[i];
        if (c == '.') {
            seenPoint = true;
        } else if (IsDigit(c)) {
            if (c != '0') seenSignificant = true;
            if (!seenPoint && seenSignificant) ++digitsBeforePoint;
            if (seenPoint && !seenSignificant) ++leadingZerosAfterPoint;
        }
    }
    long long exponent = 0;
    if (i < number.size()) {
        bool negative = false;
        std::size_t j = i + 1;
        if (j < number.size() && (number[j] == '-' || number[j] == '+'))
            negative = number[j++] == '-';
        for (; j < number.size(); ++j) {
            exponent = exponent * 10 + (number[j] - '0');
            if (exponent > 1'000'000'000) break;
        }
        if (negative) exponent = -exponent;
    }
    const long long magnitude =
        digitsBeforePoint > 0 ? digitsBeforePoint + exponent : exponent - leadingZerosAfterPoint;
    return magnitude > 0;
}

// The nearest double to a number collected by the scanner, with the sign the text had.
double ToDouble(const std::string& number) {
    double value = 0;
    const char* first = number.data();
    const char* last = number.data() + number.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        const bool negative = !number.empty() && number[0] == '-';
        value = TooLargeForDouble(number) ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative) value = -value;
    }
    return value;
}

template <typename Int>
Rounded<Int> RoundInto(double x) {
    constexpr double lo = std::numeric_limits<Int>::min();
    constexpr double hi = std::numeric_limits<Int>::max();
    if (std::isnan(x)) return {0, true};
    const double r = std::nearbyint(x);  // the default rounding mode sends ties to even
    if (r < lo) return {std::numeric_limits<Int>::min(), true};
    if (r > hi) return {std::numeric_limits<Int>::max(), true};
    return {static_cast<Int>(r), false};
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string_view ValueFrom(std::string_view regel, std::size_t from, std::size_t count) {
    if (from == 0 || from > regel.size()) return {};
    return regel.substr(from - 1, count);
}

namespace {

// Most numbers in a log are small whole numbers; they are read here without the general
// scanner. Anything else (a fraction, an exponent, many digits) goes the general way.
std::optional<double> SmallWholeNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipBlanks = [&] {
        while (i < n && IsBlank(text[i])) ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    int digits = 0;
    for (skipBlanks(); i < n && IsDigit(text[i]); skipBlanks()) {
        if (++digits > 15) return std::nullopt;
        value = value * 10 + (text[i++] - '0');
    }
    // Without a digit only a point can still start a number (".5"); anything else leaves
    // the general scanner with no number as well, which reads as 0.
    if (digits == 0) return i < n && text[i] == '.' ? std::nullopt : std::optional<double>(0.0);
    if (i < n && (text[i] == '.' || text[i] == 'e' || text[i] == 'E')) return std::nullopt;
    const double v = static_cast<double>(value);
    return negative ? -v : v;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    if (const auto small = SmallWholeNumber(text)) return *small;
    NumberScanner scanner(text, /*skipBlanks=*/true);
    if (!scanner.Scan()) return 0.0;
    return ToDouble(scanner.number());
}

namespace {

// A text that is only a sign and up to 15 digits, as the numbers of the key lines are, read
// without the general scanner; nullopt for anything else.
std::optional<double> PlainWholeNumber(std::string_view text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) ++i;
    if (i == text.size() || text.size() - i > 15) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    const double v = static_cast<double>(value);
    return negative ? -v : v;
}

}  // namespace

std::optional<double> StrictNumber(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    const std::string_view core = text;
    if (const auto plain = PlainWholeNumber(core)) return plain;
    NumberScanner scanner(core, /*skipBlanks=*/false);
    if (!scanner.Scan() || scanner.end() != core.size()) return std::nullopt;
    return ToDouble(scanner.number());
}

Rounded<int16_t> RoundHalfEven16(double x) {
    return RoundInto<int16_t>(x);
}
Rounded<int32_t> RoundHalfEven32(double x) {
    return RoundInto<int32_t>(x);
}

std::string NumberText(long long n) {
    return std::to_string(n);
}

namespace {

// The tenths of `magnitude` (not negative) rounded as the fixed conversion with one decimal
// rounds them, from the exact binary value, to the nearest and a tie to even: none outside
// the range where that is worked out in 64 bits, which the general conversion then takes. A
// double is mantissa x 2^(exponent - 1075) with a mantissa of 53 bits; ten times that
// mantissa, shifted right, is the tenths, and the bits shifted out decide the rounding.
std::optional<std::uint64_t> RoundedTenths(double magnitude) {
    if (magnitude < 0.05) return 0;  // every double below this one is below 0.05 itself
    if (!(magnitude < 0x1p50)) return std::nullopt;
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - static_cast<int>(bits >> 52);  // from 3 to 57 in this range
    const std::uint64_t scaled = mantissa * 10;
    const std::uint64_t tenths = scaled >> shift;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return tenths + (rest > half || (rest == half && (tenths & 1)));
}

}  // namespace

std::string PercentText(double x, std::string_view decimalSeparator) {
    // Every score is a percentage of a few digits: it is written from its rounded tenths,
    // which the general conversion below writes alike, far more slowly.
    if (const std::optional<std::uint64_t> tenths = RoundedTenths(std::fabs(x))) {
        char digits[24];
        std::string text;
        if (std::signbit(x) && *tenths != 0) text += '-';
        text.append(digits, std::to_chars(digits, digits + sizeof digits, *tenths / 10).ptr);
        if (*tenths % 10 != 0) {
            text += decimalSeparator;
            text += static_cast<char>('0' + *tenths % 10);
        }
        return text + " %";
    }
    // Large enough for any double in fixed notation with one decimal.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 1);
    std::string text(buffer, result.ptr);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    if (text == "-0") text = "0";
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, decimalSeparator);
    return text + " %";
}

}  // namespace skald
