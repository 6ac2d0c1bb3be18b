/*
 * Checks the resampling filters that FilterCatalogue returns. Each filter is a name, a support and
 * a weight function. The tests pin each filter's weight at zero, at half the support and at and
 * past the support. They also check that weights mirror around zero, that Lanczos3 matches a
 * reference computed step by step in single precision, and that FindFilter returns the catalogue
 * entry for an exact name and nullptr for anything else.
 */
#include "textures/filters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qe {
namespace {

// The catalogue is matched to the table by position, so FilterCatalogue must list the filters in
// this order and no others.
TEST(Filters, CatalogueValuesAtZeroInsideAndAtTheSupport) {
  struct Case {
    std::string name;
    float support;
    float atZero;
    float inside;  // at half the support
  };
  // The expected values are fixed numbers. For example, Bell at 0.75, half its support of 1.5,
  // must weigh 0.28125, and Mitchell at 1 must weigh 1/18.
  const Case cases[] = {
      {"Box", 0.5f, 1.0f, 1.0f},
      {"Triangle", 1.0f, 1.0f, 0.5f},
      {"Hermite", 1.0f, 1.0f, 0.5f},
      {"Bell", 1.5f, 0.75f, 0.28125f},
      {"B-Spline", 2.0f, 2.0f / 3.0f, 1.0f / 6.0f},
      {"Lanczos3", 3.0f, 1.0f, -0.1350949f},  // sinc(1.5) sinc(0.5) = -4 / (3 pi^2)
      {"Mitchell", 2.0f, 8.0f / 9.0f, 1.0f / 18.0f},
  };
  const auto catalogue = FilterCatalogue();
  // ASSERT rather than EXPECT: a size mismatch stops the test before cases[n] could be read past
  // its end.
  ASSERT_EQ(catalogue.size(), std::size(cases));
  for (size_t n = 0; n < catalogue.size(); ++n) {
    const Case& c = cases[n];
    const ResampleFilter& filter = catalogue[n];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(filter.Name, c.name);
    EXPECT_EQ(filter.Support, c.support);
    EXPECT_FLOAT_EQ(filter.Function(0.0f), c.atZero);
    EXPECT_NEAR(filter.Function(c.support / 2.0f), c.inside, 1e-6f);
    EXPECT_EQ(filter.Function(c.support), c.name == "Box" ? 1.0f : 0.0f);
    EXPECT_EQ(filter.Function(-c.support), 0.0f);
    EXPECT_EQ(filter.Function(c.support + 0.25f), 0.0f);
    // Distances far outside the support must give exactly 0, not a tiny remainder.
    EXPECT_EQ(filter.Function(-c.support - 7.0f), 0.0f);
  }
}

TEST(Filters, AreSymmetricExceptAtTheBoxEdge) {
  // None of these distances is 0.5, so Box's one-sided edge never enters the symmetry check.
  // Distances past a filter's support compare zero with zero.
  const float distances[] = {0.1f, 0.4f, 0.75f, 1.2f, 1.7f, 2.5f, 2.99f};
  for (const ResampleFilter& filter : FilterCatalogue()) {
    for (float x : distances) {
      EXPECT_EQ(filter.Function(x), filter.Function(-x)) << filter.Name << " at " << x;
    }
  }
  EXPECT_EQ(BoxFilter(0.5f), 1.0f);
  EXPECT_EQ(BoxFilter(-0.5f), 0.0f);
}

TEST(Filters, Lanczos3IsComputedInSinglePrecision) {
  // Every step rounds to single; the resampler's bytes depend on it.
  auto sinc = [](float x) {
    // The product with pi is taken in double and then rounded to float, and std::sin then runs on
    // the float. Lanczos3Filter must follow the same rounding to compare equal bit for bit.
    const float y = static_cast<float>(x * 3.14159265358979323846);
    return std::sin(y) / y;
  };
  // x = 0 is left out because the reference sinc would divide zero by zero there.
  for (float x : {0.5f, 0.3333f, -1.25f, 2.7f}) {
    EXPECT_EQ(Lanczos3Filter(x), sinc(x) * sinc(x / 3.0f)) << x;
  }
  // sin of pi rounded to single is about -8.7e-8, so whole distances give tiny weights, not 0.
  for (float x : {1.0f, 2.0f}) {
    const float w = Lanczos3Filter(x);
    EXPECT_NE(w, 0.0f) << x;
    EXPECT_LT(std::fabs(w), 1e-6f) << x;
  }
}

TEST(Filters, FoundByName) {
  const ResampleFilter* lanczos = FindFilter("Lanczos3");
  ASSERT_NE(lanczos, nullptr);
  EXPECT_EQ(lanczos->Support, 3.0f);
  // Compares function addresses, so the entry must point at Lanczos3Filter itself, not at a
  // wrapper.
  EXPECT_EQ(lanczos->Function, &Lanczos3Filter);
  EXPECT_EQ(FindFilter("B-Spline")->Function, &BSplineFilter);
  // Names are matched case-sensitively.
  EXPECT_EQ(FindFilter("lanczos3"), nullptr);
  // A filter that is not in the catalogue gives nullptr rather than a fallback.
  EXPECT_EQ(FindFilter("Gaussian"), nullptr);
}

}  // namespace
}  // namespace qe
