/*
 * Finds the boxes that meet a given box through an R-tree that is filled in the constructor and
 * only read afterwards. Boxes that st_IsKnown rejects stay out of the tree in a separate list,
 * which Meeting appends to the hits of a known box; an unknown query box gets every index back. Of
 * is Meeting without the box's own index.
 */
#include "vuq_geometry/interface/plane_box/st_BoxNeighbours.h"

#include "vuq_access/element_access/geometry_topology/ax_FindNonFiniteGeometry.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <iterator>
#include <utility>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

using RPoint = bg::model::point<double, 3, bg::cs::cartesian>;
using RBox = bg::model::box<RPoint>;
using RValue = std::pair<RBox, size_t>;

// A flat box, with a minimum equal to its maximum, still counts as known.
bool st_IsKnown(const double* ad)
{
    return ax_AreSaneGeometryValues(ad, 6) && ad[0] <= ad[3] && ad[1] <= ad[4] && ad[2] <= ad[5];
}

RBox st_Widened(const double* ad, double d)
{
    return RBox(RPoint(ad[0] - d, ad[1] - d, ad[2] - d), RPoint(ad[3] + d, ad[4] + d, ad[5] + d));
}

} // namespace

struct StBoxNeighbours::Tree {
    std::vector<double> vdBox;
    std::vector<size_t> viUnknown;
    bgi::rtree<RValue, bgi::quadratic<16>> zTree;
};

StBoxNeighbours::StBoxNeighbours(const std::vector<double>& vdBox) : m_pzTree(new Tree)
{
    m_pzTree->vdBox = vdBox;
    std::vector<RValue> vzKnown;
    const size_t n = vdBox.size() / 6;
    for (size_t i = 0; i < n; ++i) {
        const double* ad = &vdBox[6 * i];
        if (st_IsKnown(ad))
            vzKnown.emplace_back(st_Widened(ad, 0.0), i);
        else
            m_pzTree->viUnknown.push_back(i);
    }
    // The packing constructor builds a balanced tree in n log n.
    m_pzTree->zTree = bgi::rtree<RValue, bgi::quadratic<16>>(vzKnown.begin(), vzKnown.end());
}

// Defined here because unique_ptr needs the complete Tree to delete it.
StBoxNeighbours::~StBoxNeighbours() = default;

std::vector<size_t> StBoxNeighbours::Meeting(const double adBox[6], double dMargin) const
{
    const Tree& z = *m_pzTree;
    std::vector<size_t> vi;
    if (!st_IsKnown(adBox)) {
        for (size_t k = 0; k < z.vdBox.size() / 6; ++k)
            vi.push_back(k);
        return vi;
    }
    std::vector<RValue> vzHit;
    // Only the query box is widened, so the margin counts once: boxes ending at 1 and starting at
    // 1.5 meet from margin 0.5 on.
    z.zTree.query(bgi::intersects(st_Widened(adBox, dMargin)), std::back_inserter(vzHit));
    for (const RValue& v : vzHit)
        vi.push_back(v.second);
    vi.insert(vi.end(), z.viUnknown.begin(), z.viUnknown.end());
    // Tree hits come in no useful order; sorting merges them with the unknown boxes.
    std::sort(vi.begin(), vi.end());
    return vi;
}

// The index must be below the number of boxes given to the constructor.
std::vector<size_t> StBoxNeighbours::Of(size_t i, double dMargin) const
{
    std::vector<size_t> vi = Meeting(&m_pzTree->vdBox[6 * i], dMargin);
    vi.erase(std::remove(vi.begin(), vi.end(), i), vi.end());
    return vi;
}
