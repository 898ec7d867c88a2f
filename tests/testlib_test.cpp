/*
 * Pins the exact behaviour of the generator library: the numbers drawn for given arguments, the
 * parsing of options, the failure messages and the bytes printed. Draw tests mostly use their own
 * random_t, seeded through a built argv, and compare with fixed numbers, so a change in the stream
 * shows up even if it stays uniform. Tests that go through the global rnd or the global option
 * table call registerGen first, because both outlive a single test. Failures end the process, so
 * they run as death tests, and printed lines are compared through captured stdout.
 */
#include "testlib.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// argv for a list of arguments, with a program name in front.
struct Args {
    // Owns the characters that argv points into, so an Args must not be copied: the copy's argv
    // would still point into the original.
    std::vector<std::string> texts;
    std::vector<char*> argv;

    explicit Args(std::vector<std::string> args) : texts(std::move(args)) {
        // Inserted before any pointer is taken, since the insertion can move the strings.
        texts.insert(texts.begin(), "gen");
        for (auto& t : texts) argv.push_back(&t[0]);
        // Ends the array as main's argv ends; argc() counts texts and so leaves it out.
        argv.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(texts.size()); }
};

random_t seeded(std::vector<std::string> args) {
    Args a(std::move(args));
    random_t r;
    // Only the numeric state is kept, so the argument texts may go away when this function
    // returns.
    r.setSeed(a.argc(), a.argv.data());
    return r;
}

// A regular expression matching exactly the failure line for message.
std::string fail_line(const std::string& message) {
    // The anchors make the whole of stderr match, so extra text before or after the line fails the
    // test.
    std::string re = "^";
    for (char c : "FAIL " + message + "\n") {
        // Without the backslash, the parentheses in "random_t::next(int n)" would form a group and
        // match no literal parenthesis.
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) re += '\\';
        re += c;
    }
    return re + "$";
}

TEST(Random, SeedTakesEveryArgumentInOrder) {
    struct Case {
        std::vector<std::string> args;
        std::vector<int> draws;  // range draws from 1 to 7
    };
    // Both lists give the same options, yet the draws differ: the seed comes from the raw argument
    // text, not from the parsed values.
    const Case cases[] = {
        {{"-n", "5", "-q", "3", "-val", "7"}, {4, 2, 5}},
        {{"-n=5", "-q=3", "-val=7"}, {5, 5, 4}},
    };
    for (const auto& c : cases) {
        random_t r = seeded(c.args);
        for (int expected : c.draws) EXPECT_EQ(r.next(1, 7), expected) << c.args[0];
    }
}

TEST(Random, SeedReadsBytesAsSignedAndCountsEmptyArguments) {
    struct Case {
        std::vector<std::string> args;
        int first, second;  // range draws from 1 to 1000000000
    };
    // Each argument adds a constant after its bytes, so no argument, one empty one and two empty
    // ones start three different streams. Bytes from 0x80 up are sign-extended: 0xd9 enters the
    // seed as 0xFFFFFFD9.
    const Case cases[] = {
        {{}, 158260522, 877914575},
        {{""}, 617799167, 506566540},
        {{"", ""}, 77337813, 280442696},
        {{"\xd9\xa1", "\x80\xff"}, 9874070, 788604894},
    };
    for (const auto& c : cases) {
        random_t r = seeded(c.args);
        EXPECT_EQ(r.next(1, 1000000000), c.first) << c.args.size();
        EXPECT_EQ(r.next(1, 1000000000), c.second) << c.args.size();
    }
}

TEST(Random, DrawFormsAndRejection) {
    random_t r = seeded({});
    EXPECT_EQ(r.next(1, 1000000000), 158260522);
    EXPECT_EQ(r.next(1, 1000000000), 877914575);
    // From here each call continues the stream where the previous form stopped, so a form that
    // took a wrong number of steps would also spoil the lines after it.
    EXPECT_EQ(r.next((1LL << 62) + 1), 1779547116602436425LL);  // rejects about half the draws
    EXPECT_EQ(r.next(1 << 30), 998636654);                      // power of two: one step
    EXPECT_EQ(r.next(1000000007), 495622138);

    random_t wide = seeded({});  // about 30% of 31-bit draws lie beyond the last whole block
    // A 31-bit x of 1500000000 or more has x - r = 1500000000, above INT_MAX - n = 647483647, and
    // is redrawn; a smaller x has x - r = 0 and is returned as it is.
    for (int expected : {657276543, 705084821, 414333100, 1226069412, 495622138, 1242246692, 1078731969, 483090980})
        EXPECT_EQ(wide.next(1500000000), expected);

    random_t whole = seeded({});
    // The range holds 2^32 values, more than an int can count, so the bound has to be computed in
    // 64 bits.
    EXPECT_EQ(whole.next(INT_MIN, INT_MAX), 1397839145);
    EXPECT_EQ(whole.next(INT_MIN, INT_MAX), 1629416910);
}

TEST(Random, ThirtyTwoBitDrawsAndShuffle) {
    random_t r = seeded({"-n", "5", "-q", "0", "-val", "3"});
    EXPECT_EQ(r.next(0, 3), 2);
    EXPECT_EQ(r.next(1, 5), 5);
    // A braced list is evaluated left to right, which fixes the order of the draws. Bounds 2 and 4
    // take the power-of-two path, 3 and 5 the remainder path.
    const int bounded[] = {r.next(2), r.next(3), r.next(4), r.next(5)};
    EXPECT_EQ(std::vector<int>(bounded, bounded + 4), (std::vector<int>{0, 2, 3, 2}));

    Args a({"-n", "5", "-q", "0", "-val", "3"});
    registerGen(a.argc(), a.argv.data(), 1);
    // These two draws bring rnd to the point r had reached before its four bounded draws, so
    // shuffle uses 0, 2, 3, 2.
    rnd.next(0, 3);
    rnd.next(1, 5);
    std::vector<int> v{3, 6, 9, 12, 13};
    shuffle(v.begin(), v.end());
    // Traced with those draws: i = 1 swaps with 0, giving 6 3 9 12 13; i = 2 and i = 3 swap with
    // themselves; i = 4 swaps with 2, giving 6 3 13 12 9.
    EXPECT_EQ(v, (std::vector<int>{6, 3, 13, 12, 9}));
    std::vector<int> empty;
    shuffle(empty.begin(), empty.end());
}

TEST(Random, ShuffleAroundItsDrawsAhead) {
    // Lengths on both sides of every edge of the draws kept ahead of the exchanges.
    for (int size = 0; size <= 200; size++) {
        std::vector<int> expected(size), shuffled(size);
        for (int i = 0; i < size; i++) expected[i] = shuffled[i] = i;
        random_t plain = seeded({std::to_string(size)});
        // The plain form, with each draw made right before its exchange; shuffle must give the
        // same order although it draws up to 64 steps ahead.
        for (int i = 1; i < size; i++) std::swap(expected[i], expected[plain.next(i + 1)]);

        Args a({std::to_string(size)});
        registerGen(a.argc(), a.argv.data(), 1);
        shuffle(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, expected) << size;
        // An equal next draw shows that shuffle took no draw too many and none too few.
        EXPECT_EQ(rnd.next(1, 1000000000), plain.next(1, 1000000000)) << size;
    }
}

TEST(Random, SingleValueRangesStillAdvance) {
    random_t a = seeded({}), b = seeded({});
    // A range of one value becomes the 64-bit bound 1 and takes two generator steps; next(1) below
    // takes one.
    EXPECT_EQ(a.next(5, 5), 5);
    EXPECT_EQ(a.next(1), 0);
    // Two steps here and one for next(3) make the same three, so both streams must agree
    // afterwards.
    b.next(1LL);
    b.next(3);
    EXPECT_EQ(a.next(1, 1000000000), b.next(1, 1000000000));
}

TEST(Options, Syntax) {
    using table = testlib_detail::option_table;
    struct Case {
        std::vector<std::string> args;
        table expected;
    };
    // A key takes its value from '=' first, then from a following argument that is not an option,
    // then from digits after its first letter, and else is "true". So "-n5" before "7" is the key
    // n5, but before "-S1" it splits into n and 5. "-5" has no letter after the dash, so it can be
    // a value; standing alone, it is skipped.
    const Case cases[] = {
        {{"-n", "5"}, {{"n", "5"}}},
        {{"--n", "5"}, {{"n", "5"}}},
        {{"-n=5", "--q=", "-v=a=b"}, {{"n", "5"}, {"q", ""}, {"v", "a=b"}}},
        {{"-n5", "7"}, {{"n5", "7"}}},
        {{"-n5", "-S1"}, {{"n", "5"}, {"S", "1"}}},
        {{"-S1", "3"}, {{"S1", "3"}}},
        {{"-n", "-5"}, {{"n", "-5"}}},
        {{"-n", "-q", "3"}, {{"n", "true"}, {"q", "3"}}},
        {{"-n", "--q"}, {{"n", "true"}, {"q", "true"}}},
        {{"-n", ""}, {{"n", ""}}},
        {{"-n", "1", "-n", "2"}, {{"n", "2"}}},
        {{"-N", "1", "-n", "2"}, {{"N", "1"}, {"n", "2"}}},
        {{"x", "-n", "1", "5", "-", "--", "-5", "---a", "-=1", "-\xc3\xa9", "-q"},
         {{"n", "1"}, {"q", "true"}}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        Args a(c.args);
        EXPECT_EQ(testlib_detail::parse_options(a.argc(), a.argv.data()), c.expected)
            << (c.args.empty() ? "" : c.args[0]);
    }
}

TEST(Options, IntegerValues) {
    struct Case {
        std::string text;
        int value;
    };
    // With an exponent, the value counts as digits times a power of ten: "2.5e1" is 25 with scale
    // 1 - 1 = 0, and in "10e-1" the trailing zero cancels the -1. A zero mantissa is settled
    // before the scale is looked at, so its exponent may be huge. A lone "-" reads as 0, also as
    // an exponent.
    const Case cases[] = {
        {"0", 0}, {"-0", 0}, {"007", 7}, {"-", 0},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"-0002147483648", INT_MIN},
        {"1e9", 1000000000}, {"2.5e1", 25}, {"10e-1", 1}, {"+5e0", 5}, {"1e+5", 100000},
        {"1E-0", 1}, {"1.50e1", 15}, {".5e1", 5}, {"5.e0", 5}, {"-1e0", -1},
        {"-2.147483648e9", INT_MIN}, {"2.147483647E9", INT_MAX}, {"21474836470e-1", INT_MAX},
        {"-e5", 0}, {".e5", 0}, {"-.e-3", 0}, {"-0.0e5", 0}, {"0e-999999999", 0},
        {"0e2000000000", 0}, {"000e-2147483648", 0}, {"0000000000000000001e0", 1},
        {"1e00000000000000000001", 10}, {"1e-", 1},
    };
    for (const auto& c : cases) {
        // A value no case expects, so a parser that reports success without storing a result is
        // caught.
        int value = -12345;
        EXPECT_EQ(testlib_detail::parse_int(c.text, value), "") << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(Options, IntegerMessages) {
    const std::string integer = "Opts: expected integer but '";
    const std::string overflow = "Opts: integer overflow: expected integer but '";
    const std::string exponential = "Opts: expected typical exponential notation but '";
    const std::string decimal = "Opts: expected float number but '";
    // 65 bytes, the shortest length that quote() shortens; text_64 is the longest it leaves whole.
    const std::string long_text = std::string(40, '1') + std::string(25, 'x');
    const std::string text_64 = std::string(64, 'x');
    struct Case {
        std::string text;
        std::string message;
    };
    // The quoted part tells which step failed: a bad exponent or mantissa is quoted alone, without
    // its leading '+', and a result that is out of range or not whole quotes the full text. "true"
    // contains an 'e' with nothing after it, so it gets the exponential message. In "99999999999x"
    // the stray letter wins over the overflow, because the scan goes on to the end.
    const Case cases[] = {
        {"", integer + "' found"},
        {"+5", integer + "+5' found"},
        {"1.5", integer + "1.5' found"},
        {"12x", integer + "12x' found"},
        {"--", integer + "--' found"},
        {"99999999999x", integer + "99999999999x' found"},
        {"2147483648", overflow + "2147483648' found"},
        {"-2147483649", overflow + "-2147483649' found"},
        {std::string(30, '9'), overflow + std::string(30, '9') + "' found"},
        {"1.5e0", integer + "1.5e0' found"},
        {"5e-1", integer + "5e-1' found"},
        {"1e-2000000000", integer + "1e-2000000000' found"},
        {"1ex", integer + "x' found"},
        {"1e++5", integer + "+5' found"},
        {"1e99999999999", overflow + "99999999999' found"},
        {"1e100", overflow + "1e100' found"},
        {"1e2000000000", overflow + "1e2000000000' found"},
        {"2.147483648e9", overflow + "2.147483648e9' found"},
        {"1234567891e1", overflow + "1234567891e1' found"},
        {"3e", exponential + "3e' found"},
        {"1e+", exponential + "1e+' found"},
        {"true", exponential + "true' found"},
        {"1ee2", exponential + "1ee2' found"},
        {"1eE2", exponential + "1eE2' found"},
        {"1e000000000000000000001", exponential + "1e000000000000000000001' found"},
        {"123456789012345678901e0", exponential + "123456789012345678901e0' found"},
        {"+12345678901234567890e0", exponential + "+12345678901234567890e0' found"},
        {"+1234567890123456789e0", overflow + "+1234567890123456789e0' found"},
        {"+e1", decimal + "' found"},
        {"e1", decimal + "' found"},
        {"x1e5", decimal + "x1' found"},
        {"+-+1e5", decimal + "-+1' found"},
        {"1.2.3e1", decimal + "1.2.3' found"},
        {"--1e1", decimal + "--1' found"},
        {text_64, integer + text_64 + "' found"},
        {long_text, integer + std::string(30, '1') + "..." + std::string(6, '1') + std::string(25, 'x') + "' found"},
    };
    for (const auto& c : cases) {
        int value = 0;
        EXPECT_EQ(testlib_detail::parse_int(c.text, value), c.message) << c.text;
    }
}

TEST(FailurePathDeathTest, MessagesAndExitStatus) {
    // EXPECT_EXIT runs the statement in a child process, so the exit does not end the test run.
    EXPECT_EXIT(quitf(_fail, "  \t value %d and %s\r\n ", 5, "more"), ::testing::ExitedWithCode(3),
                fail_line("value 5 and more"));
    EXPECT_EXIT(ensuref(false, "n must be at least %d", 0), ::testing::ExitedWithCode(3),
                fail_line("n must be at least 0"));
    // A message of blanks alone still prints "FAIL " and the newline.
    EXPECT_EXIT(quitf(_fail, " "), ::testing::ExitedWithCode(3), fail_line(""));
    ensuref(true, "never shown");

    random_t r;
    // 4 - 5 + 1 gives the bound 0, which is refused by the 64-bit form; hence the message names
    // that overload.
    EXPECT_EXIT(r.next(5, 4), ::testing::ExitedWithCode(3),
                fail_line("random_t::next(long long n): n must be positive"));
    EXPECT_EXIT(r.next(0LL), ::testing::ExitedWithCode(3),
                fail_line("random_t::next(long long n): n must be positive"));
    EXPECT_EXIT(r.next(-1), ::testing::ExitedWithCode(3), fail_line("random_t::next(int n): n must be positive"));
}

TEST(FailurePathDeathTest, Opt) {
    const std::string long_key(70, 'k');
    Args a({"-n", "5", "-q", "1e", "-" + long_key, "1", "-v", "x"});
    // Only stores the option texts; the bad values of q and v are reported when opt reads them.
    registerGen(a.argc(), a.argv.data(), 1);
    EXPECT_EQ(opt<int>("n"), 5);
    // Keys are case-sensitive, so "n" does not answer for "N".
    EXPECT_EXIT(opt<int>("N"), ::testing::ExitedWithCode(3), fail_line("Opts: unknown key 'N'"));
    EXPECT_EXIT(opt<int>("q"), ::testing::ExitedWithCode(3),
                fail_line("Opts: expected typical exponential notation but '1e' found"));
    EXPECT_EXIT(opt<int>("v"), ::testing::ExitedWithCode(3), fail_line("Opts: expected integer but 'x' found"));
    // The key has 71 bytes, so its last 31 are 30 times k and the x.
    EXPECT_EXIT(opt<int>(long_key + "x"), ::testing::ExitedWithCode(3),
                fail_line("Opts: unknown key '" + std::string(30, 'k') + "..." + std::string(30, 'k') + "x'"));
    EXPECT_EXIT(registerGen(a.argc(), a.argv.data(), 0), ::testing::ExitedWithCode(3),
                fail_line("registerGen: only random generator version 1 is supported"));
}

TEST(Println, LinesMatchStreamFormatting) {
    std::vector<int> many;
    // Values of 10 or 11 characters make a line of more than a million bytes, so the output buffer
    // is emptied many times within it.
    for (int i = 0; i < 100000; i++) many.push_back(i % 3 == 0 ? INT_MIN + i : INT_MAX - i);
    // every digit count, at both ends, with both signs
    for (long long p = 1; p <= 1000000000; p *= 10) {
        for (long long v : {p - 1, p, 2 * p - 1, 5 * p + 3}) {
            // Needed for p = 1000000000, where 5 * p + 3 no longer fits an int.
            if (v > INT_MAX) continue;
            many.push_back(static_cast<int>(v));
            many.push_back(static_cast<int>(-v));
        }
    }
    std::ostringstream expected;
    for (std::size_t i = 0; i < many.size(); i++) expected << (i ? " " : "") << many[i];
    expected << '\n';

    ::testing::internal::CaptureStdout();
    println(std::vector<int>{});
    println(std::vector<int>{1, -2, 0});
    println(-7);
    // The one int whose negation does not fit an int; its digits have to come from unsigned
    // arithmetic.
    println(INT_MIN);
    println(many);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\n1 -2 0\n-7\n-2147483648\n" + expected.str());
}

// The values 0 0 ... 0 last (the first 0 made 10 where the parity asks) of a line
// whose length, newline included, is length.
std::vector<int> line_of_length(std::size_t length, int last) {
    // For length 10 and last 7, rest is 8: four zeros give "0 0 0 0 7" and the newline. For length
    // 11, rest is 9 and the first value becomes 10, one byte longer. An odd rest must be at least
    // 3, or there is no first value to change.
    std::size_t rest = length - 1 - std::to_string(last).size();  // the values before last, each with its blank
    std::vector<int> values(rest / 2, 0);
    if (rest % 2) values[0] = 10;
    values.push_back(last);
    return values;
}

TEST(Println, LinesEndingAroundTheBufferEnd) {
    const std::size_t size = testlib_detail::line_buffer_size;
    std::string expected;
    ::testing::internal::CaptureStdout();
    for (std::size_t end : {size, 2 * size}) {
        // The buffer is emptied once fewer than 13 bytes remain, room for a blank, the longest int
        // and the newline; 14 to either side reaches past that reserve.
        for (std::size_t length = end - 14; length <= end + 14; length++) {
            // last values of every width from 1 to 11
            for (int last : {7, -7, 100, -100, 10000, -10000, 1000000, -1000000, 100000000, -100000000, INT_MIN}) {
                std::vector<int> values = line_of_length(length, last);
                println(values);
                // The loop adds one "0 " for each value before the last, so a leading "1" turns
                // the first of them into "10 ".
                std::string line = values[0] == 10 ? "1" : "";
                for (std::size_t i = 1; i < values.size(); i++) line += "0 ";
                line += std::to_string(last) + "\n";
                // Checks the helper itself: a line of another length would miss the edge being
                // tested.
                ASSERT_EQ(line.size(), length);
                expected += line;
            }
        }
    }
    // Compared as a bool because both texts run to about 60 MB, which EXPECT_EQ would try to print
    // on a mismatch.
    EXPECT_TRUE(::testing::internal::GetCapturedStdout() == expected);
}

}  // namespace
