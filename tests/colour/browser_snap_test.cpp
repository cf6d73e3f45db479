/*
 * Checks that each channel snaps to the nearest multiple of 51, both alone and in each position of
 * a colour text, and that all 216 browser colours pass through unchanged.
 */
#include <gtest/gtest.h>

#include "colour/browser_snap.h"
#include "colour/colour_text.h"

namespace {

TEST(SnapToBrowserColour, ChannelsGoToTheNearestMultipleOf51AtEachBoundary) {
  const struct {
    int value, level;
  } cases[] = {{0, 0},     {25, 0},    {26, 51},   {76, 51},   {77, 102},  {127, 102},
               {128, 153}, {178, 153}, {179, 204}, {229, 204}, {230, 255}, {255, 255}};
  for (const auto& c : cases) {
    EXPECT_EQ(SnapChannelToBrowserLevel(c.value), c.level) << c.value;
    // The same value in each position of a colour text.
    EXPECT_EQ(SnapToBrowserColour(JoinColourText(c.value, 0, 0)), JoinColourText(c.level, 0, 0));
    EXPECT_EQ(SnapToBrowserColour(JoinColourText(0, c.value, 0)), JoinColourText(0, c.level, 0));
    EXPECT_EQ(SnapToBrowserColour(JoinColourText(0, 0, c.value)), JoinColourText(0, 0, c.level));
  }
  // 0x19 = 25 snaps down to 00, 0xC8 = 200 to 204 (CC) and 0xE6 = 230 up to 255 (FF).
  EXPECT_EQ(SnapToBrowserColour(QStringLiteral("19C8E6")), QStringLiteral("00CCFF"));
}

TEST(SnapToBrowserColour, LeavesEveryBrowserColourAsItIs) {
  for (int r = 0; r <= 255; r += 51)
    for (int g = 0; g <= 255; g += 51)
      for (int b = 0; b <= 255; b += 51) {
        const QString text = JoinColourText(r, g, b);
        ASSERT_EQ(SnapToBrowserColour(text), text);
      }
}

}  // namespace
