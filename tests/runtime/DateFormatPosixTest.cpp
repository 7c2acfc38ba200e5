#include "runtime/FormatSettings.h"

#include <gtest/gtest.h>

TEST(DateFormat, CLocaleIsAlwaysThere) {
    const auto c = runtime::FormatSettings::ofLocale("C");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->shortDateFormat, "MM/DD/YY");
    EXPECT_EQ(c->shortTimeFormat, "HH:NN");
    EXPECT_EQ(c->longMonthNames[2], "March");
    EXPECT_FALSE(runtime::FormatSettings::ofLocale("xx_NO.SUCH-LOCALE").has_value());
}
