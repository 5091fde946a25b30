#include "alignment/element_index.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LeafSize = 4;

BoundingBox Union(const BoundingBox& a, const BoundingBox& b) {
  return {std::fmin(a.minNorth, b.minNorth), std::fmin(a.minEast, b.minEast), std::fmax(a.maxNorth, b.maxNorth),
          std::fmax(a.maxEast, b.maxEast)};
}

long double DistanceToBox(const BoundingBox& b, const PlanPoint& p) {
  const long double dn = p.north < b.minNorth ? b.minNorth - p.north : p.north > b.maxNorth ? p.north - b.maxNorth : 0.0L;
  const long double de = p.east < b.minEast ? b.minEast - p.east : p.east > b.maxEast ? p.east - b.maxEast : 0.0L;
  return std::sqrt(dn * dn + de * de);
}

struct Centred {
  int element;
  long double north, east;
};

int Build(ElementIndex& index, const std::vector<BoundingBox>& boxes, std::vector<Centred>& items, int first,
          int count) {
  ElementIndex::Node node;
  node.box = boxes[items[first].element];
  for (int i = first + 1; i < first + count; ++i) node.box = Union(node.box, boxes[items[i].element]);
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
  const int left = Build(index, boxes, items, first, half);
  const int right = Build(index, boxes, items, first + half, count - half);
  index.nodes[at].left = left;
  index.nodes[at].right = right;
  return at;
}

}  // namespace

BoundingBox BoxOf(const Element& e) {
  const long double turn = std::fabs(e.startCurvature) * e.length + std::fabs(e.endCurvature) * e.length;
  const int steps = 1 + (int)std::fmin(100000.0L, std::ceil(turn / 0.1L));
  const PlanPoint first = ElementPoint(e, 0.0L);
  BoundingBox box{first.north, first.east, first.north, first.east};
  for (int i = 1; i <= steps; ++i) {
    const PlanPoint p = ElementPoint(e, e.length * i / steps);
    box = Union(box, {p.north, p.east, p.north, p.east});
  }
  // A curve of curvature at most k bows at most k h^2 / 8 from its chord of
  // arc length h; a little more covers the rounding.
  const long double h = e.length / steps;
  const long double bow = std::fmax(std::fabs(e.startCurvature), std::fabs(e.endCurvature)) * h * h / 8.0L +
                          1e-9L * (1.0L + e.length);
  return {box.minNorth - bow, box.minEast - bow, box.maxNorth + bow, box.maxEast + bow};
}

ElementIndex BuildElementIndex(const std::vector<Element>& elements) {
  ElementIndex index;
  if (elements.empty()) return index;
  std::vector<BoundingBox> boxes;
  std::vector<Centred> items;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    boxes.push_back(BoxOf(elements[i]));
    const BoundingBox& b = boxes.back();
    items.push_back({(int)i, 0.5L * (b.minNorth + b.maxNorth), 0.5L * (b.minEast + b.maxEast)});
  }
  index.nodes.reserve(2 * elements.size() / LeafSize + 2);
  Build(index, boxes, items, 0, (int)items.size());
  for (const Centred& c : items) index.order.push_back(c.element);
  index.boxes = std::move(boxes);
  return index;
}

NearestElement FindNearestElement(const ElementIndex& index, const std::vector<Element>& elements,
                                  const PlanPoint& p) {
  NearestElement best;
  if (index.nodes.empty()) return best;
  long double bestDistance = INFINITY;
  // Depth first, the nearer child first; a box no nearer than the best found
  // holds nothing better.
  int stack[128];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const ElementIndex::Node& node = index.nodes[stack[--top]];
    if (DistanceToBox(node.box, p) > bestDistance) continue;
    if (node.left < 0) {
      for (int i = node.first; i < node.first + node.count; ++i) {
        const int k = index.order[i];
        if (DistanceToBox(index.boxes[k], p) > bestDistance) continue;
        const Projection pr = ProjectOnElement(elements[k], p);
        // Between two equally near elements (a joint) the earlier one, so a
        // joint's station is the same whichever way it is reached.
        if (pr.distance < bestDistance || (pr.distance == bestDistance && k < best.element)) {
          bestDistance = pr.distance;
          best = {k, pr};
        }
      }
      continue;
    }
    const long double dl = DistanceToBox(index.nodes[node.left].box, p);
    const long double dr = DistanceToBox(index.nodes[node.right].box, p);
    if (top + 2 > 128) continue;  // a tree of median splits is never this deep
    if (dl <= dr) {
      stack[top++] = node.right;
      stack[top++] = node.left;
    } else {
      stack[top++] = node.left;
      stack[top++] = node.right;
    }
  }
  return best;
}
