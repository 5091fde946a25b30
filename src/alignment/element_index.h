#pragma once

#include <vector>

#include "alignment/alignment_element.h"

// A tree of bounding boxes over an alignment's elements, so that the nearest
// element to a point is found by visiting the few boxes near it instead of
// every element.
struct BoundingBox {
  long double minNorth = 0.0L, minEast = 0.0L, maxNorth = 0.0L, maxEast = 0.0L;
};

struct ElementIndex {
  struct Node {
    BoundingBox box;
    int first = 0;  // a leaf: elements order[first, first + count)
    int count = 0;
    int left = -1, right = -1;  // an inner node's children
  };
  std::vector<Node> nodes;  // nodes[0] is the root when there is one
  std::vector<int> order;   // element indices, grouped by leaf
  std::vector<BoundingBox> boxes;  // each element's own
};

// A box holding every point of the element: its points at steps of at most
// a tenth of a radian of turning, widened by the most the curve can bow
// between two of them.
BoundingBox BoxOf(const Element& e);

ElementIndex BuildElementIndex(const std::vector<Element>& elements);

// The element nearest to p and its projection; element -1 when there are
// none.
struct NearestElement {
  int element = -1;
  Projection projection;
};
NearestElement FindNearestElement(const ElementIndex& index, const std::vector<Element>& elements,
                                  const PlanPoint& p);
