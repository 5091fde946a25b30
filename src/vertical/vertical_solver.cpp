#include "vertical/vertical_solver.h"

#include <cmath>
#include <initializer_list>

#include "stations/station_overflow.h"

// The curve is elevation(x) = E_PVC + g1·x + (g2 − g1)·x² / (2L), x from the
// PVC. Every solve below sets elevation(x) = Ep at the known point and solves
// for the one unknown, with the grades as entered (divided by 100) on the
// right-hand side; a solved grade is kept in percent until the grades become fractions.

namespace {

using Real = long double;

Real Fraction(double percent) { return (Real)percent / 100.0L; }

// A difference of typed values that cancels to within round-off of its terms
// is zero: a point typed at the PVC must not become a divisor of 1e-13.
bool Vanishes(Real value, Real scale) { return std::fabs(value) <= scale * 1e-12L; }

using Fault = MessageCode;

// --- step 2: the missing grade or length ----------------------------------

Fault NothingToSolve(VerticalCurve&) { return VerticalFault::None; }

Fault SolvePvcGradesPoint(VerticalCurve& c) {
  Real g1 = Fraction(c.grade1Percent), g2 = Fraction(c.grade2Percent);
  Real x = (Real)c.knownPointStation - c.pvcStation;
  Real a = (g1 - g2) * x * x;
  Real b = -2.0L * c.knownPointElevation + g1 * 2.0L * x + 2.0L * c.pvcElevation;
  // B vanishes when the point lies on the first tangent.
  Real scale = 2.0L * (std::fabs((Real)c.knownPointElevation) + std::fabs(g1 * x) + std::fabs((Real)c.pvcElevation));
  if (Vanishes(b, scale)) return MessageName::KnownPointAtPvc;
  if (a / b <= 0) return MessageName::LengthNotPositive;
  c.verticalLength = (double)(a / b);
  return VerticalFault::None;
}

// The second grade through the point, from the PVC elevation.
Real SecondGradeFromPvc(Real ep, Real l, Real g1, Real x, Real pvcElevation) {
  return 100.0L * (2.0L * ep * l + g1 * x * x - g1 * 2.0L * x * l - 2.0L * l * pvcElevation) / (x * x);
}

Fault SolvePvcFirstGradePoint(VerticalCurve& c) {
  if (c.knownPointStation <= c.pvcStation) return MessageName::KnownPointAtOrBeforePvc;
  Real x = (Real)c.knownPointStation - c.pvcStation;
  c.grade2Percent = (double)SecondGradeFromPvc(c.knownPointElevation, c.verticalLength, Fraction(c.grade1Percent), x,
                                        c.pvcElevation);
  return VerticalFault::None;
}

Fault SolvePvcSecondGradePoint(VerticalCurve& c) {
  if (c.knownPointStation <= c.pvcStation) return MessageName::KnownPointAtOrBeforePvc;
  Real x = (Real)c.knownPointStation - c.pvcStation;
  Real l = c.verticalLength, g2 = Fraction(c.grade2Percent), ep = c.knownPointElevation;
  // 2xL − x² = x(2L − x): zero for a point at twice the length.
  Real scale = 2.0L * l + std::fabs((Real)c.knownPointStation) + std::fabs((Real)c.pvcStation);
  if (Vanishes(2.0L * l - x, scale)) return MessageName::ErrorInData;
  c.grade1Percent = (double)(100.0L * (2.0L * ep * l - g2 * x * x - 2.0L * l * c.pvcElevation) / (2.0L * x * l - x * x));
  return VerticalFault::None;
}

// With the PVI known, the length through the point is a root of
// a·L² + b·L + c = 0; the root whose curve contains the point is taken.
Fault SolvePviGradesPoint(VerticalCurve& c) {
  Real g1 = Fraction(c.grade1Percent), g2 = Fraction(c.grade2Percent);
  Real xp = c.knownPointStation, ep = c.knownPointElevation, pvi = c.pviStation;
  Real d = xp - pvi, k = g2 - g1;
  Real qa = k / 8.0L;
  Real qb = k * d / 2.0L + g1 * xp - g1 * pvi - ep + c.pviElevation;
  Real qc = k * d * d / 2.0L;
  // Equal grades leave no quadratic; a negative discriminant, no real length.
  if (qa == 0) return MessageName::ErrorInData;
  Real discriminant = qb * qb - 4.0L * qa * qc;
  if (discriminant < 0) {
    // A point on a tangent gives a double root; round-off may push it below 0.
    if (!Vanishes(discriminant, qb * qb + std::fabs(4.0L * qa * qc))) return MessageName::ErrorInData;
    discriminant = 0;
  }
  Real root = std::sqrt(discriminant);
  Real l1 = (-1.0L * qb + root) / (2.0L * qa);
  Real l2 = (-1.0L * qb - root) / (2.0L * qa);
  double pvc = (double)(pvi - l1 / 2.0L);
  double pvt = (double)(pvi + l1 / 2.0L);
  // A zero L1 "holds" a point at the PVI only as a curve of no length.
  Real length = (l1 > 0 && pvc <= c.knownPointStation && c.knownPointStation <= pvt) ? l1 : l2;
  if (length <= 0) return MessageName::LengthNotPositive;
  c.verticalLength = (double)length;
  return VerticalFault::None;
}

// x from the PVC of a curve known by its PVI; zero puts the point at the PVC.
bool PointAtPviCurvePvc(const VerticalCurve& c, Real x) {
  Real scale = std::fabs((Real)c.knownPointStation) + std::fabs((Real)c.pviStation) + c.verticalLength;
  return Vanishes(x, scale);
}

Fault SolvePviFirstGradePoint(VerticalCurve& c) {
  Real l = c.verticalLength, g1 = Fraction(c.grade1Percent);
  Real x = (Real)c.knownPointStation - ((Real)c.pviStation - l / 2.0L);
  if (PointAtPviCurvePvc(c, x)) return MessageName::KnownPointAtPvc;
  c.pvcElevation = (double)((Real)c.pviElevation - g1 * l / 2.0L);
  c.grade2Percent = (double)SecondGradeFromPvc(c.knownPointElevation, l, g1, x, c.pvcElevation);
  return VerticalFault::None;
}

// The first grade through the point, from the PVI elevation; the divisor
// 2xL − x² − L² is −(x − L)², zero for a point at the PVT.
bool FirstGradeFromPvi(Real ep, Real l, Real g2, Real x, Real pviElevation, Real scale, double& grade1) {
  if (Vanishes(x - l, scale)) return false;
  grade1 = (double)(100.0L * (2.0L * ep * l - g2 * x * x - 2.0L * l * pviElevation) / (2.0L * x * l - x * x - l * l));
  return true;
}

Fault SolvePviSecondGradePoint(VerticalCurve& c) {
  Real l = c.verticalLength;
  Real x = (Real)c.knownPointStation - ((Real)c.pviStation - l / 2.0L);
  if (PointAtPviCurvePvc(c, x)) return MessageName::KnownPointAtPvc;
  Real scale = std::fabs((Real)c.knownPointStation) + std::fabs((Real)c.pviStation) + l;
  if (!FirstGradeFromPvi(c.knownPointElevation, l, Fraction(c.grade2Percent), x, c.pviElevation, scale, c.grade1Percent))
    return MessageName::ErrorInData;
  return VerticalFault::None;
}

Fault SolvePvtGradesPoint(VerticalCurve& c) {
  Real g1 = Fraction(c.grade1Percent), g2 = Fraction(c.grade2Percent);
  Real xp = c.knownPointStation, ep = c.knownPointElevation, pvt = c.pvtStation, evt = c.pvtElevation;
  Real a = (g1 - g2) * (xp - pvt) * (xp - pvt);
  Real terms[] = {-2.0L * ep, (xp - pvt) * 2.0L * (g2 - g1), g1 * 2.0L * xp, -2.0L * pvt * g1, 2.0L * evt};
  Real b = terms[0] + terms[1] + terms[2] + terms[3] + terms[4];
  Real scale = 0;
  for (Real t : terms) scale += std::fabs(t);
  if (Vanishes(b, scale)) return MessageName::ErrorInData;
  if (a / b <= 0) return MessageName::LengthNotPositive;
  c.verticalLength = (double)(a / b);
  return VerticalFault::None;
}

Fault SolvePvtFirstGradePoint(VerticalCurve& c) {
  Real l = c.verticalLength, g1 = Fraction(c.grade1Percent), ep = c.knownPointElevation;
  Real x = (Real)c.knownPointStation - ((Real)c.pvtStation - l);
  // x² − L² is zero for a point at the PVT or as far before the PVC.
  Real scale = std::fabs((Real)c.knownPointStation) + std::fabs((Real)c.pvtStation) + 2.0L * l;
  if (Vanishes(x - l, scale) || Vanishes(x + l, scale)) return MessageName::ErrorInData;
  c.grade2Percent = (double)(100.0L *
                      (2.0L * ep * l + g1 * x * x - g1 * 2.0L * x * l - 2.0L * l * c.pvtElevation + g1 * l * l) /
                      (x * x - l * l));
  return VerticalFault::None;
}

Fault SolvePvtSecondGradePoint(VerticalCurve& c) {
  Real l = c.verticalLength, g2 = Fraction(c.grade2Percent);
  Real x = (Real)c.knownPointStation - ((Real)c.pvtStation - l);
  c.pviElevation = (double)((Real)c.pvtElevation - g2 * l / 2.0L);
  Real scale = std::fabs((Real)c.knownPointStation) + std::fabs((Real)c.pvtStation) + 2.0L * l;
  if (!FirstGradeFromPvi(c.knownPointElevation, l, g2, x, c.pviElevation, scale, c.grade1Percent))
    return MessageName::ErrorInData;
  return VerticalFault::None;
}

// --- step 3: the stations --------------------------------------------------

void PvcStationsByLength(VerticalCurve& c) {
  c.pviStation = (double)((Real)c.verticalLength / 2.0L + c.pvcStation);
  c.pvtStation = (double)((Real)c.pvcStation + c.verticalLength);
}

void PvcStationsByHalves(VerticalCurve& c) {
  c.pviStation = (double)((Real)c.verticalLength / 2.0L + c.pvcStation);
  c.pvtStation = (double)((Real)c.verticalLength / 2.0L + c.pviStation);
}

void PviStations(VerticalCurve& c) {
  c.pvcStation = (double)((Real)c.pviStation - (Real)c.verticalLength / 2.0L);
  c.pvtStation = (double)((Real)c.verticalLength / 2.0L + c.pviStation);
}

void PvtStationsByLength(VerticalCurve& c) {
  c.pviStation = (double)((Real)c.pvtStation - (Real)c.verticalLength / 2.0L);
  c.pvcStation = (double)((Real)c.pvtStation - c.verticalLength);
}

void PvtStationsByHalves(VerticalCurve& c) {
  c.pviStation = (double)((Real)c.pvtStation - (Real)c.verticalLength / 2.0L);
  c.pvcStation = (double)((Real)c.pviStation - (Real)c.verticalLength / 2.0L);
}

// --- step 5: the elevations, each tangent rising g·L/2 to the PVI ---------

void PvcElevations(VerticalCurve& c) {
  Real half = (Real)c.verticalLength / 2.0L;
  c.pviElevation = (double)(Fraction(c.grade1Percent) * half + c.pvcElevation);
  c.pvtElevation = (double)(Fraction(c.grade2Percent) * half + c.pviElevation);
}

void PviElevations(VerticalCurve& c) {
  Real half = (Real)c.verticalLength / 2.0L;
  c.pvcElevation = (double)((Real)c.pviElevation - Fraction(c.grade1Percent) * half);
  c.pvtElevation = (double)(Fraction(c.grade2Percent) * half + c.pviElevation);
}

void PvtElevations(VerticalCurve& c) {
  Real half = (Real)c.verticalLength / 2.0L;
  c.pviElevation = (double)((Real)c.pvtElevation - Fraction(c.grade2Percent) * half);
  c.pvcElevation = (double)((Real)c.pviElevation - Fraction(c.grade1Percent) * half);
}

struct VerticalCase {
  VerticalAnchor anchor;
  VerticalVariant variant;
  Fault (*solve)(VerticalCurve&);
  void (*stations)(VerticalCurve&);
  void (*elevations)(VerticalCurve&);
};

constexpr VerticalCase cases[] = {
    {VerticalAnchor::Pvc, VerticalVariant::GradesLength, NothingToSolve, PvcStationsByLength, PvcElevations},
    {VerticalAnchor::Pvc, VerticalVariant::GradesPoint, SolvePvcGradesPoint, PvcStationsByHalves, PvcElevations},
    {VerticalAnchor::Pvc, VerticalVariant::FirstGradeLengthPoint, SolvePvcFirstGradePoint, PvcStationsByHalves,
     PvcElevations},
    {VerticalAnchor::Pvc, VerticalVariant::SecondGradeLengthPoint, SolvePvcSecondGradePoint, PvcStationsByHalves,
     PvcElevations},
    {VerticalAnchor::Pvi, VerticalVariant::GradesLength, NothingToSolve, PviStations, PviElevations},
    {VerticalAnchor::Pvi, VerticalVariant::GradesPoint, SolvePviGradesPoint, PviStations, PviElevations},
    {VerticalAnchor::Pvi, VerticalVariant::FirstGradeLengthPoint, SolvePviFirstGradePoint, PviStations,
     PviElevations},
    {VerticalAnchor::Pvi, VerticalVariant::SecondGradeLengthPoint, SolvePviSecondGradePoint, PviStations,
     PviElevations},
    {VerticalAnchor::Pvt, VerticalVariant::GradesLength, NothingToSolve, PvtStationsByLength, PvtElevations},
    {VerticalAnchor::Pvt, VerticalVariant::GradesPoint, SolvePvtGradesPoint, PvtStationsByLength, PvtElevations},
    {VerticalAnchor::Pvt, VerticalVariant::FirstGradeLengthPoint, SolvePvtFirstGradePoint, PvtStationsByHalves,
     PvtElevations},
    {VerticalAnchor::Pvt, VerticalVariant::SecondGradeLengthPoint, SolvePvtSecondGradePoint, PvtStationsByHalves,
     PvtElevations},
};

const VerticalCase* FindCase(VerticalAnchor anchor, VerticalVariant variant) {
  for (const VerticalCase& c : cases)
    if (c.anchor == anchor && c.variant == variant) return &c;
  return nullptr;
}

// The known point lies between the PVC and the PVT, within round-off. Beyond
// either end the solve has put it on the parabola's extension, while the road
// there runs on a tangent, so the curve found does not pass through it.
bool PointWithinCurve(const VerticalCurve& c) {
  Real xp = c.knownPointStation;
  Real slack = (std::fabs(xp) + std::fabs((Real)c.pvcStation) + std::fabs((Real)c.pvtStation)) * 1e-12L;
  return xp >= c.pvcStation - slack && xp <= c.pvtStation + slack;
}

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

VerticalSolution SolveVerticalCurve(const VerticalCurve& facts, VerticalAnchor anchor, VerticalVariant variant,
                                    long double incrementLimit) {
  VerticalSolution result{VerticalFault::None, facts};
  const VerticalCase* found = FindCase(anchor, variant);
  if (found == nullptr) {
    result.fault = MessageName::ErrorInData;
    return result;
  }
  VerticalCurve curve = facts;
  Fault fault = found->solve(curve);
  if (fault != VerticalFault::None) {
    result.fault = fault;
    return result;
  }
  found->stations(curve);
  if (variant != VerticalVariant::GradesLength && !PointWithinCurve(curve)) {
    result.fault = MessageName::ErrorInData;
    return result;
  }
  // The limit is checked on the curve that will be laid out, for the PVI
  // with a point too: the root that was not taken says nothing about it.
  if (StationsOverflow(curve.pvcStation, curve.pvtStation, curve.increment, incrementLimit)) {
    result.fault = MessageName::StationOverflow;
    return result;
  }
  if (anchor != VerticalAnchor::Pvc && curve.pvcStation < 0) {
    result.fault = MessageName::NegativePvc;
    return result;
  }
  found->elevations(curve);
  DeriveVerticalElements(curve);
  if (!AllFinite({curve.pvcStation, curve.pviStation, curve.pvtStation, curve.pvcElevation, curve.pviElevation,
                  curve.pvtElevation, curve.grade1, curve.grade2, curve.verticalLength, curve.verticalMiddleOrdinate,
                  curve.rateOfGradeChange, curve.turningPointDistance, curve.baseElevation,
                  TurningPointElevation(curve)})) {
    result.fault = MessageName::ErrorInData;
    return result;
  }
  result.curve = curve;
  return result;
}

void DeriveVerticalElements(VerticalCurve& c) {
  c.grade1 = (double)((Real)c.grade1Percent / 100.0L);
  c.grade2 = (double)((Real)c.grade2Percent / 100.0L);
  Real l = c.verticalLength;
  c.verticalMiddleOrdinate = (double)(((Real)c.grade1 - c.grade2) * l / 8.0L);
  c.rateOfGradeChange = (double)(((Real)c.grade2 - c.grade1) / l);
  c.turningPointDistance = c.rateOfGradeChange == 0.0 ? -10.0 : (double)(-1.0L * c.grade1 / c.rateOfGradeChange);
  c.baseElevation = (double)((Real)c.pviElevation - 0.5L * l * c.grade1);
}

bool HasTurningPoint(const VerticalCurve& c) {
  // A curve that ends level has its high or low point at the PVT, where the
  // division that finds it may land a hair beyond the length.
  Real end = (Real)c.verticalLength * (1.0L + 1e-12L);
  return 0 <= c.turningPointDistance && c.turningPointDistance <= end;
}

double TurningPointElevation(const VerticalCurve& c) {
  if (!HasTurningPoint(c)) return c.baseElevation;
  return (double)((Real)c.baseElevation - (Real)c.grade1 * c.grade1 / (2.0L * c.rateOfGradeChange));
}
