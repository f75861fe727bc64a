/*
 * Checks URLEncode against hand-picked strings and then against every nonzero single byte. Letters
 * and '@', '*', '-', '.' and '_' are kept, and a space becomes '+'. Every other byte, digits
 * included, becomes '%' and two uppercase hex digits.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "publish/URLEncode.h"

namespace zv {
namespace {

TEST(URLEncode, Examples) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"Hello World", "Hello+World"},
        {"R&B 2", "R%26B+%32"},
        {"AC/DC - T.N.T.", "AC%2FDC+-+T.N.T."},
        {"50 Cent", "%35%30+Cent"},
        {"100%", "%31%30%30%25"},
        {"a+b", "a%2Bb"},
        {"~", "%7E"},
        {"Bj\xF6rk", "Bj%F6rk"},
        {"inactive", "inactive"},
        {"", ""},
        {"user@host*x_y", "user@host*x_y"},
        {std::string("ab\0cd", 5), "ab"},  // a zero byte ends the input
    };
    for (const auto& c : cases) EXPECT_EQ(URLEncode(c.in), c.out) << c.in;
}

TEST(URLEncode, EveryByteFollowsTheTable) {
    // Byte zero is left out because a zero byte ends the input, as the last example above shows.
    for (int b = 1; b < 256; ++b) {
        std::string in(1, static_cast<char>(b));
        bool kept = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '@' || b == '*' || b == '-' || b == '.' ||
                    b == '_';
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", b);
        // For example, b = 0x35 ('5') is not kept and not a space, so it is expected as "%35".
        std::string expected = kept ? in : b == ' ' ? "+" : escaped;
        EXPECT_EQ(URLEncode(in), expected) << "byte " << b;
    }
}

}  // namespace
}  // namespace zv
