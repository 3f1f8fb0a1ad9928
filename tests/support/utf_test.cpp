/*
 * Checks the conversions between UTF-8 and UTF-16 at the limits of each encoded size, with buffers
 * that barely fit or just fail to, and with malformed text.
 */
#include "support/utf.h"

#include <array>

#include "checks/matchers.h"

namespace native_libc::test {
namespace {

TEST(Utf, TheEdgesOfEachEncodedSizeConvertBothWays) {
  // The first and last characters of each size: 7 single units and 2 pairs make 11 units, and 1 +
  // 2 * 2 + 4 * 3 + 2 * 4 = 25 bytes.
  const std::u16string_view utf16 = u"\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF";
  const std::string utf8 = "\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF";
  std::array<char16_t, 12> units{};
  std::array<char, 25> bytes{};

  EXPECT_TRUE(toUtf16(utf8, units) == utf16);
  EXPECT_THAT(toUtf8(utf16, bytes), Gives(utf8));
  EXPECT_EQ(utf8SizeOf(utf16), bytes.size());

  // Eleven units would hold the text, but the conversion wants room for one more. Conversion to
  // UTF-8 needs no such extra.
  EXPECT_THAT(toUtf16(utf8, std::span{units}.first(11)), FailsWith(Error::NoSpaceLeft));
  EXPECT_THAT(toUtf16(utf8, std::span{units}.first(10)), FailsWith(Error::NoSpaceLeft));
  EXPECT_THAT(toUtf8(utf16, std::span{bytes}.first(24)), FailsWith(Error::NoSpaceLeft));
}

TEST(Utf, InvalidTextIsRefused) {
  std::array<char16_t, 8> units{};
  // In order: a stray continuation byte, sequences cut short or broken, overlong forms, a
  // surrogate, a value above U+10FFFF, and bytes that cannot start a character.
  for (const std::string text :
       {"\x80", "\xC3", "\xC3(", "\xE2\x82", "\xC0\xAF", "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF", "\xED\xA0\x80",
        "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF\x80\x80\x80\x80\x80\x80\x80"}) {
    EXPECT_THAT(toUtf16(text, units), FailsWith(Error::InvalidUtf8)) << testing::PrintToString(text);
  }

  std::array<char, 8> bytes{};
  // Surrogates without a partner: a high one at the end, before a letter or before another high
  // one, and low ones with nothing before them.
  for (const std::u16string_view text : {u"\xD800", u"\xD800z", u"\xD800\xD800", u"\xDC00", u"\xDC00\xDC00"}) {
    EXPECT_THAT(toUtf8(text, bytes), FailsWith(Error::InvalidUtf16));
    EXPECT_THAT(utf8SizeOf(text), FailsWith(Error::InvalidUtf16));
  }
}

}  // namespace
}  // namespace native_libc::test
