#include "flatfile/Cantidad.h"

#include <gtest/gtest.h>

TEST(Cantidad, ADotBetweenThousands) {
    EXPECT_EQ(Cantidad(0), "0");
    EXPECT_EQ(Cantidad(999), "999");
    EXPECT_EQ(Cantidad(1000), "1.000");
    EXPECT_EQ(Cantidad(1234567), "1.234.567");
    EXPECT_EQ(Plural(1, "línea", "líneas"), "1 línea");
    EXPECT_EQ(Plural(10050, "línea", "líneas"), "10.050 líneas");
}
