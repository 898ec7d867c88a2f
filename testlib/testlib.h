// The generator side of testlib: registration, integer options, the random
// stream of generator version 1, shuffle, println and the failure path.
#ifndef TESTLIB_H
#define TESTLIB_H

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

enum TResult { _fail = 3 };

namespace testlib_detail {

// Writes "FAIL " and the message without its surrounding blanks to stderr, exits with 3.
[[noreturn]] inline void fail(const std::string& message) {
    const char* blanks = " \t\r\n";
    std::size_t begin = message.find_first_not_of(blanks);
    std::string line = "FAIL ";
    if (begin != std::string::npos)
        line.append(message, begin, message.find_last_not_of(blanks) - begin + 1);
    line += '\n';
    std::cout.flush();
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::exit(_fail);
}

inline std::string format(const char* fmt, std::va_list args) {
    std::va_list copy;
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (size <= 0) return {};
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::vsnprintf(&text[0], text.size(), fmt, args);
    text.pop_back();
    return text;
}

inline bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The key text of an option argument ("-key" or "--key"), or nullptr for any other argument.
inline const char* option_key(const char* arg) {
    if (arg[0] != '-') return nullptr;
    if (is_letter(arg[1])) return arg + 1;
    if (arg[1] == '-' && is_letter(arg[2])) return arg + 2;
    return nullptr;
}

using option_table = std::map<std::string, std::string>;

inline option_table parse_options(int argc, char* argv[]) {
    option_table table;
    for (int i = 1; i < argc; i++) {
        const char* text = option_key(argv[i]);
        if (!text) continue;
        std::string key = text, value;
        std::size_t eq = key.find('=');
        if (eq != std::string::npos) {
            value = key.substr(eq + 1);
            key.resize(eq);
        } else if (i + 1 < argc && !option_key(argv[i + 1])) {
            value = argv[++i];
        } else if (key.size() > 1 && is_digit(key[1])) {
            value = key.substr(1);
            key.resize(1);
        } else {
            value = "true";
        }
        table[key] = value;
    }
    return table;
}

// Texts over 64 bytes are shortened to their first 30 and last 31 bytes.
inline std::string quote(const std::string& t) {
    return t.size() <= 64 ? t : t.substr(0, 30) + "..." + t.substr(t.size() - 31);
}

inline std::string expected_integer(const std::string& t) {
    return "Opts: expected integer but '" + quote(t) + "' found";
}
inline std::string integer_overflow(const std::string& t) {
    return "Opts: integer overflow: expected integer but '" + quote(t) + "' found";
}
inline std::string expected_exponential(const std::string& t) {
    return "Opts: expected typical exponential notation but '" + quote(t) + "' found";
}
inline std::string expected_float(const std::string& t) {
    return "Opts: expected float number but '" + quote(t) + "' found";
}

// An optional '-' and decimal digits ("-" alone is 0). Returns the error message, or "" on success.
inline std::string parse_plain_int(const std::string& t, int& value) {
    if (t.empty()) return expected_integer(t);
    bool negative = t[0] == '-';
    long long magnitude = 0;
    bool overflow = false;
    for (std::size_t i = negative; i < t.size(); i++) {
        if (!is_digit(t[i])) return expected_integer(t);
        if (overflow) continue;
        magnitude = magnitude * 10 + (t[i] - '0');
        overflow = magnitude > 2147483648LL;
    }
    long long v = negative ? -magnitude : magnitude;
    if (overflow || v < INT_MIN || v > INT_MAX) return integer_overflow(t);
    value = static_cast<int>(v);
    return {};
}

// mantissa * 10^exponent, decided without spelling out the number: N is the
// text before the letter, already checked to be at most 20 bytes.
inline std::string scale_decimal(const std::string& t, const std::string& n, int exponent, int& value) {
    if (n.empty()) return expected_float(n);
    bool negative = n[0] == '-';
    std::string digits;
    long long fraction = 0;
    bool dot = false;
    for (std::size_t i = negative; i < n.size(); i++) {
        if (is_digit(n[i])) {
            digits += n[i];
            if (dot) fraction++;
        } else if (n[i] == '.' && !dot) {
            dot = true;
        } else {
            return expected_float(n);
        }
    }

    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        value = 0;
        return {};
    }
    std::size_t last = digits.find_last_not_of('0');
    std::string significant = digits.substr(first, last - first + 1);
    long long scale = exponent - fraction + static_cast<long long>(digits.size() - 1 - last);
    if (scale < 0) return expected_integer(t);
    if (static_cast<long long>(significant.size()) + scale > 10) return integer_overflow(t);

    long long v = 0;
    for (char c : significant) v = v * 10 + (c - '0');
    for (long long i = 0; i < scale; i++) v *= 10;
    if (negative) v = -v;
    if (v < INT_MIN || v > INT_MAX) return integer_overflow(t);
    value = static_cast<int>(v);
    return {};
}

// Reads an option value as a 32-bit integer. Returns the error message, or "" on success.
inline std::string parse_int(const std::string& t, int& value) {
    std::size_t pos = t.find_first_of("eE");
    if (pos == std::string::npos) return parse_plain_int(t, value);
    if (t.find_first_of("eE", pos + 1) != std::string::npos) return expected_exponential(t);

    std::string x = t.substr(pos + 1);
    if (!x.empty() && x[0] == '+') x.erase(0, 1);
    if (x.empty() || x.size() > 20) return expected_exponential(t);
    int exponent = 0;
    std::string error = parse_plain_int(x, exponent);
    if (!error.empty()) return error;

    std::string n = t.substr(0, pos);
    if (n.size() > 20) return expected_exponential(t);
    if (!n.empty() && n[0] == '+') n.erase(0, 1);
    return scale_decimal(t, n, exponent, value);
}

}  // namespace testlib_detail

[[noreturn]] inline void quitf(TResult, const char* format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 2, 3)))
#endif
    ;

inline void quitf(TResult, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string message = testlib_detail::format(format, args);
    va_end(args);
    testlib_detail::fail(message);
}

inline void ensuref(bool cond, const char* format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 2, 3)))
#endif
    ;

inline void ensuref(bool cond, const char* format, ...) {
    if (cond) return;
    std::va_list args;
    va_start(args, format);
    std::string message = testlib_detail::format(format, args);
    va_end(args);
    testlib_detail::fail(message);
}

class random_t {
public:
    // Seeds from every argument after the program name, byte by byte.
    void setSeed(int argc, char* argv[]) {
        std::uint64_t s = 3905348978240129619ULL;
        for (int i = 1; i < argc; i++) {
            for (const char* p = argv[i]; *p; p++) {
                auto byte = static_cast<unsigned char>(*p);
                std::uint32_t c = byte < 0x80 ? byte : 0xFFFFFF00u | byte;  // as a signed char
                s = s * multiplier + c + addend;
            }
            s += multiplier / addend;
        }
        seed = s & mask;
    }

    // Uniform in [0, n), for n a 32-bit bound.
    int next(int n) {
        if (n <= 0) testlib_detail::fail("random_t::next(int n): n must be positive");
        if ((n & -n) == n) return static_cast<int>((n * static_cast<long long>(bits(31))) >> 31);
        int x, r;
        do {  // x in the last, incomplete block of n values is drawn again
            x = static_cast<int>(bits(31));
            r = x % n;
        } while (x - r > INT_MAX - n);
        return r;
    }

    // Uniform in [0, n), for n a 64-bit bound.
    long long next(long long n) {
        if (n <= 0) testlib_detail::fail("random_t::next(long long n): n must be positive");
        if (n != cached_bound) {  // loops draw from one range: divide once
            cached_bound = n;
            cached_limit = LLONG_MAX / n * n;
        }
        long long x;
        do x = bits63();
        while (x >= cached_limit);
        return x % n;
    }

    // Uniform in [from, to].
    int next(int from, int to) {
        return static_cast<int>(next(static_cast<long long>(to) - from + 1) + from);
    }

private:
    static constexpr std::uint64_t multiplier = 0x5DEECE66DULL;
    static constexpr std::uint64_t addend = 0xBULL;
    static constexpr std::uint64_t mask = (1ULL << 48) - 1;
    static constexpr std::uint64_t two_steps_multiplier = multiplier * multiplier & mask;
    static constexpr std::uint64_t two_steps_addend = (multiplier * addend + addend) & mask;

    std::uint64_t seed = 3905348978240129619ULL & mask;
    long long cached_bound = 0;
    long long cached_limit = 0;

    std::uint64_t bits(int b) {
        seed = (seed * multiplier + addend) & mask;
        return seed >> (48 - b);
    }

    // Two steps, both taken from the current seed so that the second need not wait for the first.
    long long bits63() {
        std::uint64_t hi = ((seed * multiplier + addend) & mask) >> 17;
        seed = (seed * two_steps_multiplier + two_steps_addend) & mask;
        std::uint64_t lo = seed >> 16;
        return static_cast<long long>((hi << 32) ^ lo);
    }
};

inline random_t rnd;
inline testlib_detail::option_table testlib_options;

inline void registerGen(int argc, char* argv[], int randomGeneratorVersion) {
    if (randomGeneratorVersion != 1)
        testlib_detail::fail("registerGen: only random generator version 1 is supported");
    testlib_options = testlib_detail::parse_options(argc, argv);
    rnd.setSeed(argc, argv);
}

template <typename T>
T opt(const std::string& key);

template <>
inline int opt<int>(const std::string& key) {
    auto it = testlib_options.find(key);
    if (it == testlib_options.end())
        testlib_detail::fail("Opts: unknown key '" + testlib_detail::quote(key) + "'");
    int value = 0;
    std::string error = testlib_detail::parse_int(it->second, value);
    if (!error.empty()) testlib_detail::fail(error);
    return value;
}

namespace testlib_detail {

template <typename RandomIt>
void prefetch([[maybe_unused]] RandomIt it) {
#ifdef __GNUC__
    if constexpr (std::is_lvalue_reference_v<decltype(*it)>) __builtin_prefetch(std::addressof(*it), 1);
#endif
}

}  // namespace testlib_detail

// Exchanges each element i >= 1 with one drawn below i + 1. The draws run a few
// steps ahead of the exchanges, so that a long array is not bound by memory latency.
template <typename RandomIt>
void shuffle(RandomIt first, RandomIt last) {
    constexpr int ahead = 64;
    const int size = static_cast<int>(last - first);
    int drawn[ahead];
    for (int i = 1; i < size && i <= ahead; i++) {
        drawn[i % ahead] = rnd.next(i + 1);
        testlib_detail::prefetch(first + drawn[i % ahead]);
    }
    for (int i = 1; i < size; i++) {
        int j = drawn[i % ahead];
        if (i < size - ahead) {
            drawn[i % ahead] = rnd.next(i + ahead + 1);
            testlib_detail::prefetch(first + drawn[i % ahead]);
        }
        std::iter_swap(first + i, first + j);
    }
}

namespace testlib_detail {

// Decimal digits two at a time from a table of the hundred pairs.
inline constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline void put_pair(char* p, std::uint32_t v) { std::memcpy(p, digit_pairs + 2 * v, 2); }

inline void put_four(char* p, std::uint32_t v) {
    put_pair(p, v / 100);
    put_pair(p + 2, v % 100);
}

// Below 10000, without leading zeros.
inline char* put_short(char* p, std::uint32_t v) {
    if (v < 10) {
        *p = static_cast<char>('0' + v);
        return p + 1;
    }
    if (v < 100) {
        put_pair(p, v);
        return p + 2;
    }
    if (v < 1000) {
        *p = static_cast<char>('0' + v / 100);
        put_pair(p + 1, v % 100);
        return p + 3;
    }
    put_four(p, v);
    return p + 4;
}

inline constexpr std::size_t line_buffer_size = 1 << 16;
inline constexpr std::size_t longest_int = 11;  // "-2147483648"

// Writes value in decimal at p (at most longest_int bytes) and returns the end.
inline char* put_int(char* p, int value) {
    auto v = static_cast<std::uint32_t>(value);
    if (value < 0) {
        *p++ = '-';
        v = 0u - v;
    }
    if (v < 10000) return put_short(p, v);
    if (v < 100000000) {
        p = put_short(p, v / 10000);
    } else {
        p = put_short(p, v / 100000000);
        put_four(p, v / 10000 % 10000);
        p += 4;
    }
    put_four(p, v % 10000);
    return p + 4;
}

[[noreturn]] inline void output_failed(int error) {
    std::string message = "cannot write standard output";
    if (error) message += std::string(": ") + std::strerror(error);
    fail(message);
}

// A write that fails ends the run at once, with the system's reason.
inline void put(const char* data, std::size_t size) {
    errno = 0;
    std::cout.write(data, static_cast<std::streamsize>(size));
    if (!std::cout) output_failed(errno);
}

inline void flush() {
    errno = 0;
    std::cout.flush();
    if (!std::cout) output_failed(errno);
}

// Writes the values separated by blanks and a newline through a fixed buffer,
// then flushes standard output.
inline void write_line(const int* values, std::size_t count) {
    char buffer[line_buffer_size];
    char* const last_start = buffer + sizeof buffer - (1 + longest_int + 1);  // a blank, a value, the newline
    char* p = buffer;
    for (std::size_t i = 0; i < count; i++) {
        if (p > last_start) {
            put(buffer, static_cast<std::size_t>(p - buffer));
            p = buffer;
        }
        if (i) *p++ = ' ';
        p = put_int(p, values[i]);
    }
    *p++ = '\n';
    put(buffer, static_cast<std::size_t>(p - buffer));
    flush();
}

}  // namespace testlib_detail

inline void println(const std::vector<int>& values) { testlib_detail::write_line(values.data(), values.size()); }

inline void println(int value) { testlib_detail::write_line(&value, 1); }

#endif
