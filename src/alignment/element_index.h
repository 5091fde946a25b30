#pragma once

#include <vector>

#include "alignment/alignment_element.h"

// A tree of bounding boxes over an alignment's elements, so that the nearest
// element to a point is found by visiting the few boxes near it instead of
// every element. A long element is boxed in pieces: one box round a long
// tangent at an angle would take in its neighbours and the curves beside it.
// In double, rounded outward: the search only prunes by them, and half the
// memory keeps more of a long alignment's tree in the cache.
struct BoundingBox {
  double minNorth = 0.0, minEast = 0.0, maxNorth = 0.0, maxEast = 0.0;
};

struct ElementIndex {
  struct Node {
    BoundingBox box;
    int first = 0;  // a leaf: pieces [first, first + count) of order and boxes
    int count = 0;
    int left = -1, right = -1;  // an inner node's children
  };
  std::vector<Node> nodes;  // nodes[0] is the root when there is one
  std::vector<int> order;   // each piece's element, grouped by leaf
  std::vector<BoundingBox> boxes;  // each piece's box, in the same order
  std::vector<ElementEnds> ends;   // each element's, worked out once
};

// A box holding every point of the element from along = from to along = to:
// its points at steps of at most a tenth of a radian of turning, widened by
// the most the curve can bow between two of them.
BoundingBox BoxOf(const Element& e, long double from, long double to);
inline BoundingBox BoxOf(const Element& e) { return BoxOf(e, 0.0L, e.length); }

ElementIndex BuildElementIndex(const std::vector<Element>& elements);

// The element nearest to p and its projection; element -1 when there are
// none.
struct NearestElement {
  int element = -1;
  Projection projection;
};
NearestElement FindNearestElement(const ElementIndex& index, const std::vector<Element>& elements,
                                  const PlanPoint& p);
