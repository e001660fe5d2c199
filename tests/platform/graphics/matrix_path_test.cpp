/*
 * Checks the geometry classes by their numbers alone, without drawing anything. Matrices are
 * tested by mapping points and comparing coordinates, paths by their points, bounds and hit tests,
 * and regions by hit tests after being combined. Most expected values follow from simple figures
 * that can be worked out by hand.
 */
#include <tessarine/platform/graphics/graphics_path.h>
#include <tessarine/platform/graphics/matrix.h>
#include <tessarine/platform/graphics/region.h>

#include <gtest/gtest.h>

namespace {

using namespace Gdiplus;

// Takes the point by value, so the caller's point is unchanged and calls can be nested.
PointF Mapped(const Matrix& matrix, PointF point) {
    matrix.TransformPoints(&point);
    return point;
}

TEST(Matrix, PrependAppliesFirstAndAppendLast) {
    Matrix prepend;
    prepend.Translate(10, 0);
    prepend.Rotate(90);  // turns first, then moves
    // Turning (1, 0) gives (0, 1), and moving that gives (10, 1).
    const PointF a = Mapped(prepend, PointF(1, 0));
    EXPECT_NEAR(a.X, 10, 1e-5);
    EXPECT_NEAR(a.Y, 1, 1e-5);
    Matrix append;
    append.Translate(10, 0);
    append.Rotate(90, MatrixOrderAppend);  // moves first, then turns
    // Moving (1, 0) gives (11, 0), and turning that gives (0, 11).
    const PointF b = Mapped(append, PointF(1, 0));
    EXPECT_NEAR(b.X, 0, 1e-5);
    EXPECT_NEAR(b.Y, 11, 1e-5);
}

TEST(Matrix, RotateAtInvertAndIntegerPoints) {
    Matrix matrix;
    // A half turn about (5, 5) sends (x, y) to (10 - x, 10 - y), so (2, 3) becomes (8, 7).
    matrix.RotateAt(180, PointF(5, 5));
    Point points[] = {{0, 0}, {2, 3}};
    matrix.TransformPoints(points, 2);
    EXPECT_EQ(points[0], Point(10, 10));
    EXPECT_EQ(points[1], Point(8, 7));
    Matrix inverse = matrix;
    ASSERT_EQ(inverse.Invert(), Ok);
    const PointF back = Mapped(inverse, Mapped(matrix, PointF(3.5f, -2)));
    EXPECT_NEAR(back.X, 3.5, 1e-5);
    EXPECT_NEAR(back.Y, -2, 1e-5);
    // The determinant is 1 * 4 - 2 * 2 = 0, so there is no inverse. The failed call must leave the
    // elements as they were.
    Matrix flat(1, 2, 2, 4, 0, 0);
    EXPECT_EQ(flat.Invert(), InvalidParameter);
    EXPECT_EQ(flat.OffsetX(), 0);
    REAL elements[6];
    flat.GetElements(elements);
    EXPECT_EQ(elements[3], 4);

    // Halves round up.
    const Matrix half(0.5f, 0, 0, 0.5f, 0, 0);
    Point odd(3, -3);
    half.TransformPoints(&odd);
    // 1.5 becomes 2, and -1.5 becomes -1 and not -2.
    EXPECT_EQ(odd, Point(2, -1));
}

TEST(GraphicsPath, FiguresArcsAndBounds) {
    GraphicsPath path;
    path.AddLine(0, 0, 10, 0);
    path.AddLine(10, 0, 10, 10);  // continues the figure without a repeated point
    EXPECT_EQ(path.GetPointCount(), 3);
    path.AddEllipse(20, 0, 10, 20);
    RectF bounds;
    path.GetBounds(&bounds);
    EXPECT_NEAR(bounds.X, 0, 1e-4);
    EXPECT_NEAR(bounds.GetRight(), 30, 1e-3);
    EXPECT_NEAR(bounds.GetBottom(), 20, 1e-3);

    // A quarter arc from the right of the ellipse downwards ends at its bottom.
    GraphicsPath arc;
    // The box has its centre at (20, 10), and angles grow clockwise as y points down.
    arc.AddArc(0.0f, 0.0f, 40.0f, 20.0f, 0.0f, 90.0f);
    PointF end;
    arc.GetLastPoint(&end);
    EXPECT_NEAR(end.X, 20, 1e-4);
    EXPECT_NEAR(end.Y, 20, 1e-4);
    // A ray at 45 degrees meets a wide ellipse where y equals x from the centre.
    GraphicsPath ray;
    ray.AddArc(0.0f, 0.0f, 40.0f, 20.0f, 0.0f, 45.0f);
    ray.GetLastPoint(&end);
    EXPECT_NEAR(end.X - 20, end.Y - 10, 1e-3);
}

TEST(GraphicsPath, FillModesDecideWhatIsInside) {
    const PointF star[] = {{0, 10}, {30, 10}, {5, 30}, {15, 0}, {25, 30}};
    GraphicsPath alternate(FillModeAlternate);
    alternate.AddPolygon(star, 5);
    GraphicsPath winding(FillModeWinding);
    winding.AddPolygon(star, 5);
    // The outline winds round the centre twice: an even count is outside in alternate mode, a
    // nonzero one inside in winding mode. The tip at (15, 5) is enclosed once and is inside.
    EXPECT_FALSE(alternate.IsVisible(15.0f, 15.0f));  // the centre is crossed twice
    EXPECT_TRUE(winding.IsVisible(15.0f, 15.0f));
    EXPECT_TRUE(alternate.IsVisible(15.0f, 5.0f));
}

TEST(Region, CombinesAndTransforms) {
    Region region(Rect(0, 0, 10, 10));
    region.Exclude(Rect(0, 0, 5, 10));
    EXPECT_FALSE(region.IsVisible(2.0f, 5.0f));
    EXPECT_TRUE(region.IsVisible(7.0f, 5.0f));
    region.Translate(100, 0);
    EXPECT_TRUE(region.IsVisible(107.0f, 5.0f));
    Region other(Rect(200, 0, 5, 5));
    Region disjoint(Rect(0, 0, 5, 5));
    disjoint.Intersect(&other);
    EXPECT_TRUE(disjoint.IsEmpty());
    // A default region covers the whole plane, unlike an empty one.
    EXPECT_TRUE(Region().IsInfinite());
    Region joined(Rect(0, 0, 5, 5));
    joined.Union(&other);
    RectF bounds;
    joined.GetBounds(&bounds);
    // The bounds also span the gap between the two squares, from 0 to 200 + 5.
    EXPECT_EQ(bounds, RectF(0, 0, 205, 5));
}

}  // namespace
