#include "engine/p_vector.h"

#include <gtest/gtest.h>

TEST(Vector, InvSqrtAndAngles) {
    // The fast inverse root with one Newton step: its own error, not the exact root.
    EXPECT_NEAR(0.4991987f, p_engine::InvSqrt(4.0f), 1e-7f);
    EXPECT_NEAR(1.5707963f, hgeVector(0, 1).Angle(hgeVector(1, 0)), 1e-3f);
    EXPECT_NEAR(1.5707963f, hgeVector(0, 1).Angle(), 1e-6f);
    hgeVector v(1, 0);
    v.Rotate(1.5707963f);  // y points down: a quarter turn clockwise on screen
    EXPECT_NEAR(0.0f, v.x, 1e-6f);
    EXPECT_NEAR(1.0f, v.y, 1e-6f);
}

TEST(Rect, EncapsulateAndEdges) {
    hgeRect r;
    r.Encapsulate(3, 4);
    r.Encapsulate(1, 8);
    EXPECT_FLOAT_EQ(1, r.x1);
    EXPECT_FLOAT_EQ(4, r.y1);
    EXPECT_FLOAT_EQ(3, r.x2);
    EXPECT_FLOAT_EQ(8, r.y2);
    EXPECT_TRUE(r.TestPoint(1, 4));   // left and top edges inside
    EXPECT_FALSE(r.TestPoint(3, 5));  // right edge outside
    EXPECT_FALSE(r.TestPoint(2, 8));  // bottom edge outside
}
