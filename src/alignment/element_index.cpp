#include "alignment/element_index.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LeafSize = 4;
constexpr int PiecesOfOne = 64;  // the most boxes one element is given
constexpr int Remembered = 16;   // elements a search remembers having projected

BoundingBox Union(const BoundingBox& a, const BoundingBox& b) {
  return {std::fmin(a.minNorth, b.minNorth), std::fmin(a.minEast, b.minEast), std::fmax(a.maxNorth, b.maxNorth),
          std::fmax(a.maxEast, b.maxEast)};
}

// The square of the distance from a point in double: the search compares,
// never needs the root.
struct Near {
  double north, east;
};
double SquaredDistanceToBox(const BoundingBox& b, const Near& p) {
  const double dn = p.north < b.minNorth ? b.minNorth - p.north : p.north > b.maxNorth ? p.north - b.maxNorth : 0.0;
  const double de = p.east < b.minEast ? b.minEast - p.east : p.east > b.maxEast ? p.east - b.maxEast : 0.0;
  return dn * dn + de * de;
}

// A piece of an element and the middle of its box, by which the tree splits.
struct Centred {
  int element;
  BoundingBox box;
  double north, east;
};

int Build(ElementIndex& index, std::vector<Centred>& items, int first, int count) {
  ElementIndex::Node node;
  node.box = items[first].box;
  for (int i = first + 1; i < first + count; ++i) node.box = Union(node.box, items[i].box);
  const int at = (int)index.nodes.size();
  index.nodes.push_back(node);
  if (count <= LeafSize) {
    index.nodes[at].first = first;
    index.nodes[at].count = count;
    return at;
  }
  // Split at the median along the longer side.
  const bool byNorth = node.box.maxNorth - node.box.minNorth >= node.box.maxEast - node.box.minEast;
  const int half = count / 2;
  std::nth_element(items.begin() + first, items.begin() + first + half, items.begin() + first + count,
                   [byNorth](const Centred& a, const Centred& b) { return byNorth ? a.north < b.north : a.east < b.east; });
  const int left = Build(index, items, first, half);
  const int right = Build(index, items, first + half, count - half);
  index.nodes[at].left = left;
  index.nodes[at].right = right;
  return at;
}

}  // namespace

BoundingBox BoxOf(const Element& e, long double from, long double to) {
  const long double rate = CurvatureRate(e);
  // Curvature changes linearly: its largest size on the stretch is at an end.
  const long double kMax =
      std::fmax(std::fabs(e.startCurvature + rate * from), std::fabs(e.startCurvature + rate * to));
  const long double turn = 2.0L * kMax * (to - from);
  const int steps = 1 + (int)std::fmin(100000.0L, std::ceil(turn / 0.1L));
  const PlanPoint first = ElementPoint(e, from);
  long double minNorth = first.north, minEast = first.east, maxNorth = first.north, maxEast = first.east;
  for (int i = 1; i <= steps; ++i) {
    const PlanPoint p = ElementPoint(e, i == steps ? to : from + (to - from) * i / steps);
    minNorth = std::fmin(minNorth, p.north), minEast = std::fmin(minEast, p.east);
    maxNorth = std::fmax(maxNorth, p.north), maxEast = std::fmax(maxEast, p.east);
  }
  // A curve of curvature at most k bows at most k h^2 / 8 from its chord of
  // arc length h; a little more covers the rounding.
  const long double h = (to - from) / steps;
  const long double bow = kMax * h * h / 8.0L + 1e-9L * (1.0L + e.length);
  auto down = [](long double v) { return std::nextafter((double)v, -INFINITY); };
  auto up = [](long double v) { return std::nextafter((double)v, INFINITY); };
  return {down(minNorth - bow), down(minEast - bow), up(maxNorth + bow), up(maxEast + bow)};
}

ElementIndex BuildElementIndex(const std::vector<Element>& elements) {
  ElementIndex index;
  if (elements.empty()) return index;
  // Pieces of at most half the mean element's length: a short element in
  // one, a long tangent in several.
  long double total = 0.0L;
  for (const Element& e : elements) total += e.length;
  const long double piece = total / (2.0L * (long double)elements.size());
  std::vector<Centred> items;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const Element& e = elements[i];
    index.ends.push_back(EndsOf(e));
    const int pieces =
        piece > 0.0L ? (int)std::clamp(std::ceil(e.length / piece), 1.0L, (long double)PiecesOfOne) : 1;
    for (int k = 0; k < pieces; ++k) {
      const BoundingBox b = BoxOf(e, e.length * k / pieces, k + 1 == pieces ? e.length : e.length * (k + 1) / pieces);
      items.push_back({(int)i, b, 0.5 * (b.minNorth + b.maxNorth), 0.5 * (b.minEast + b.maxEast)});
    }
  }
  index.nodes.reserve(2 * items.size() / LeafSize + 2);
  Build(index, items, 0, (int)items.size());
  for (const Centred& c : items) {
    index.order.push_back(c.element);
    index.boxes.push_back(c.box);
  }
  return index;
}

NearestElement FindNearestElement(const ElementIndex& index, const std::vector<Element>& elements,
                                  const PlanPoint& p) {
  NearestElement best;
  if (index.nodes.empty()) return best;
  // The point in double is off by at most half a unit in its last place; a
  // box is passed by only when it lies further than the best found by more
  // than a few of those units.
  const Near q{(double)p.north, (double)p.east};
  const double size = std::fmax(std::fabs(q.north), std::fabs(q.east));
  const double slack = 4.0 * (std::nextafter(size, INFINITY) - size);
  long double bestDistance = INFINITY;
  double limit = INFINITY;  // squared: boxes further hold nothing better
  // Depth first, the nearer child first. Each node waits on the stack with
  // its box's distance, measured once.
  struct Waiting {
    int node;
    double squared;
  };
  Waiting stack[128];
  int top = 0;
  int projected[Remembered];
  int count = 0;
  stack[top++] = {0, SquaredDistanceToBox(index.nodes[0].box, q)};
  while (top > 0) {
    const Waiting waiting = stack[--top];
    if (waiting.squared > limit) continue;
    const ElementIndex::Node& node = index.nodes[waiting.node];
    if (node.left < 0) {
      for (int i = node.first; i < node.first + node.count; ++i) {
        const int k = index.order[i];
        if (SquaredDistanceToBox(index.boxes[i], q) > limit) continue;
        // An element met again in another of its pieces is projected once.
        if (std::find(projected, projected + std::min(count, Remembered), k) != projected + std::min(count, Remembered))
          continue;
        projected[count++ % Remembered] = k;
        const Projection pr = ProjectOnElement(elements[k], index.ends[k], p);
        // Between two equally near elements (a joint) the earlier one, so a
        // joint's station is the same whichever way it is reached.
        if (pr.distance < bestDistance || (pr.distance == bestDistance && k < best.element)) {
          bestDistance = pr.distance;
          const double reach = (double)pr.distance + slack;
          limit = reach * reach * (1.0 + 1e-12);
          best = {k, pr};
        }
      }
      continue;
    }
    const double dl = SquaredDistanceToBox(index.nodes[node.left].box, q);
    const double dr = SquaredDistanceToBox(index.nodes[node.right].box, q);
    if (top + 2 > 128) continue;  // a tree of median splits is never this deep
    if (dl <= dr) {
      stack[top++] = {node.right, dr};
      stack[top++] = {node.left, dl};
    } else {
      stack[top++] = {node.left, dl};
      stack[top++] = {node.right, dr};
    }
  }
  return best;
}
