// Colour texts, channel values and colour values, and the reading rules for typed text.
#include <gtest/gtest.h>

#include "colour/colour_text.h"

namespace {

TEST(ColourText, ConversionsBetweenTextsChannelsAndValues) {
  EXPECT_EQ(ColourTextToValue("A8CCF0"), 15781032u);
  EXPECT_EQ(ValueToColourText(15781032), "A8CCF0");
  EXPECT_EQ(ColourTextToValue("FF0000"), 255u);        // red is the lowest byte
  EXPECT_EQ(ValueToColourText(0xFF0000), "0000FF");    // and blue the highest
  EXPECT_EQ(JoinColourText(10, 0, 255), "0A00FF");     // leading zeros kept
  EXPECT_EQ(JoinColourText(171, 205, 239), "ABCDEF");  // upper case
  EXPECT_EQ(ChannelDecimalText(0), "0");
  EXPECT_EQ(ChannelDecimalText(51), "51");
  EXPECT_EQ(ChannelDecimalText(255), "255");
  // "00" followed by the blue, green and red pairs read as one number is the same value.
  EXPECT_EQ(ColourTextToValue("123456"), 0x563412u);

  const SplitColour s = SplitColourText("0AFF80");
  EXPECT_EQ(s.redPair, "0A");
  EXPECT_EQ(s.greenPair, "FF");
  EXPECT_EQ(s.bluePair, "80");
  EXPECT_EQ(s.red, 10);
  EXPECT_EQ(s.green, 255);
  EXPECT_EQ(s.blue, 128);
}

TEST(ColourText, EveryValueSurvivesTheRoundTrip) {
  for (TColor v : {0u, 1u, 0x00FF00u, 0x123456u, 0xFFFFFFu, 15781032u})
    EXPECT_EQ(ColourTextToValue(ValueToColourText(v)), v);
  for (int c = 0; c < 256; ++c) {
    const SplitColour s = SplitColourText(JoinColourText(c, 255 - c, c / 2));
    EXPECT_EQ(s.red, c);
    EXPECT_EQ(s.green, 255 - c);
    EXPECT_EQ(s.blue, c / 2);
  }
}

TEST(ColourText, ADamagedTextSplitsWithoutFailing) {
  const SplitColour s = SplitColourText("G1");
  EXPECT_EQ(s.red, 0);
  EXPECT_EQ(s.green, 0);
  EXPECT_EQ(s.blue, 0);
  EXPECT_EQ(SplitColourText("").blue, 0);
  EXPECT_EQ(SplitColourText("ffc0").green, 0xC0);  // lower case reads as upper case
}

struct ReadCase {
  const char* text;
  std::optional<long long> hex;
  std::optional<long long> decimal;
};

TEST(ColourText, ReadingRulesForTypedText) {
  const ReadCase cases[] = {
      {"ff", 255, std::nullopt},
      {"FF", 255, std::nullopt},
      {"0A", 10, std::nullopt},
      {"007", 7, 7},
      {"7", 7, 7},
      {"+7", std::nullopt, 7},
      {"-1", std::nullopt, -1},
      {" 7", std::nullopt, 7},  // leading blanks allowed in decimal only
      {"   12", std::nullopt, 12},
      {"7 ", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {" ", std::nullopt, std::nullopt},
      {"+", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {"+-7", std::nullopt, std::nullopt},
      {"G1", std::nullopt, std::nullopt},
      {"12a", 0x12A, std::nullopt},
      {"256", 0x256, 256},
      {"1.5", std::nullopt, std::nullopt},
      {"\xd9\xa3", std::nullopt, std::nullopt},  // a non-Latin digit is not a digit here
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(ReadHexText(text), c.hex) << "hex of '" << c.text << "'";
    EXPECT_EQ(ReadDecimalText(text), c.decimal) << "decimal of '" << c.text << "'";
  }
}

TEST(ColourText, VeryLongNumbersSaturateInsteadOfOverflowing) {
  const QString nines(400, QLatin1Char('9'));
  ASSERT_TRUE(ReadDecimalText(nines).has_value());
  EXPECT_GT(*ReadDecimalText(nines), 255);
  EXPECT_LT(*ReadDecimalText("-" + nines), 0);
  ASSERT_TRUE(ReadHexText(QString(400, QLatin1Char('F'))).has_value());
  EXPECT_GT(*ReadHexText(QString(400, QLatin1Char('F'))), 0xFFFFFF);
}

}  // namespace
