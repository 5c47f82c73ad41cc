// Test support of the polygon comp-rep tests: a comp rep with every kind of
// polygon content (volumes with and without faces and sets, polylines of
// both layouts, points, properties, an attribute that names a face and a
// point element), and a description of a comp rep's contents to compare a
// comp rep with the one read back.
#ifndef POLYGON_REP_TEST_SUPPORT_H
#define POLYGON_REP_TEST_SUPPORT_H

#include "vuq_qox3/polygon_rep/KelPolygonSetWriter.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmMultiPoint.h"
#include "mox_model/polygon/KxmMultiPolyline.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace polytest {

// Builds a fixed set of polygon contents in a comp rep and turns a comp rep's polygon contents
// into text, so that two comp reps can be compared as strings. FillRich makes its elements through
// the comp rep it is given; its seed changes one vertex and two names. Describe collects the
// children type by type through ChildrenOf, then prints volumes, polylines, points and attributes
// in that order. The order among elements of one type shows in the text, while the order between
// types does not.
template <class T>
std::vector<mox::KxmSmartPtr<T>> ChildrenOf(const mox::KxmCompRepPtr& pzRep)
{
    std::vector<mox::KxmSmartPtr<T>> v;
    for (const auto& pzChild : pzRep->GetCompRepScope()->GetChildElementList().CollectMembers()) {
        mox::KxmSmartPtr<T> pz;
        // The cast doubles as the type filter: children of other types are skipped, and the rest
        // keep their list order.
        if (mox::KxmSmartPtr<mox::KxmObject>(pzChild).DynamicCast(pz))
            v.push_back(pz);
    }
    return v;
}

// Two volumes (the second without faces), a volume without a set, a
// point-array and an index-array polyline element, a point element with a
// name and one without points; an attribute names the second face and the
// named point element.
inline void FillRich(const mox::KxmCompRepPtr& pzRep, int iSeed)
{
    const mox::KxmPolygonVolumePtr pzVolume = mox::MogCreatePolygonVolume(pzRep);
    pzVolume->SetTextProperty("$Name", "volume " + std::to_string(iSeed));
    mox::KxmDefaultPolygonSet* pzSet = pzVolume->InitializePolygonSetByDefaultPolygonSet(2, 2);
    pzSet->AddVertex({0, 0, 0});
    pzSet->AddVertex({1, 0, 0});
    // The seed moves this vertex, so seed 1 gives (0, 2, 0) and comp reps of different seeds
    // differ in geometry as well as in names.
    pzSet->AddVertex({0, 1.0 + iSeed, 0});
    pzSet->AddVertex({1, 1, 0.25});
    // Polygon corners count vertices from 1: the 4 in the second triangle is the last of the four
    // vertices added above.
    const int64_t aiFirst[] = {1, 2, 3};
    const int64_t aiSecond[] = {2, 4, 3};
    pzSet->AddPolygon(3, aiFirst, nullptr, nullptr);
    pzSet->AddPolygon(3, aiSecond, nullptr, nullptr);
    // One group for each triangle; the faces below refer to these groups by the indices 1 and 2.
    pzSet->AddPolygonGroup(std::vector<int64_t>{1});
    pzSet->AddPolygonGroup(std::vector<int64_t>{2});
    // The face of group 2 is made before that of group 1, so creation order and group order
    // differ. The face of group 1 stays unnamed.
    pzVolume->CreateFace(2)->SetTextProperty("$Name", "face b");
    const mox::KxmPolygonFacePtr pzPlainFace = pzVolume->CreateFace(1);

    const mox::KxmPolygonVolumePtr pzBare = mox::MogCreatePolygonVolume(pzRep);
    mox::KxmDefaultPolygonSet* pzBareSet = pzBare->InitializePolygonSetByDefaultPolygonSet(2, 2);
    pzBareSet->AddVertex({5, 5, 5});
    mox::MogCreatePolygonVolume(pzRep);

    const mox::KxmMultiPolylinePtr pzLines =
        mox::MogCreateMultiPolyline(pzRep, mox::KXM_POLYLINE_SET_TYPE_POINT_ARRAY);
    // Vertices go to the polyline added last, so each AddPolyline must come before its own points.
    // This element gets one line of two points and one of a single point.
    pzLines->AddPolyline();
    pzLines->AddVertexForLastPolyline(mox::KxmPolygonSetPoint{0, 0, 1});
    pzLines->AddVertexForLastPolyline(mox::KxmPolygonSetPoint{0.1, 1e-9, -3});
    pzLines->AddPolyline();
    pzLines->AddVertexForLastPolyline(mox::KxmPolygonSetPoint{7, 8, 9});
    pzLines->SetTextProperty("$Name", "lines");

    const mox::KxmMultiPolylinePtr pzIndexed =
        mox::MogCreateMultiPolyline(pzRep, mox::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
    // The lines below share these six vertices by index, counted from 1: index 1 is (0, 0, 0.5)
    // and index 6 is (5, 25, 0.5).
    for (int i = 0; i < 6; ++i)
        pzIndexed->AddVertex(mox::KxmPolygonSetPoint{double(i), double(i * i), 0.5});
    pzIndexed->AddPolyline();
    // Ending on index 1 again closes the line, giving seven indices over six vertices; the next
    // line reuses two of the same vertices.
    for (uint64_t i : {1, 2, 3, 4, 5, 6, 1})
        pzIndexed->AddVertexForLastPolyline(i);
    pzIndexed->AddPolyline();
    for (uint64_t i : {6, 3})
        pzIndexed->AddVertexForLastPolyline(i);

    const mox::KxmMultiPointPtr pzPoints = mox::MogCreateMultiPoint(pzRep);
    // 1.0 / 3 has no finite decimal form, so a loss of digits in a text form would show in the
    // comparison.
    const double adXyz[][3] = {{1, 2, 3}, {-1, -2, -3.5}, {1e10, 0, 1.0 / 3}};
    for (const auto& ad : adXyz)
        pzPoints->AddPoint(ad);
    pzPoints->SetTextProperty("$Name", "points " + std::to_string(iSeed));
    mox::MogCreateMultiPoint(pzRep);

    const mox::KxmAttributePtr pzAttribute = pzRep->CreateAttribute();
    pzAttribute->SetAttributeType(1002);
    pzAttribute->InsertElementProperty("$Face", mox::KxmElementPtr(pzPlainFace));
    pzAttribute->InsertElementProperty("$Points", mox::KxmElementPtr(pzPoints));
}

inline std::string Coord(const mox::KxmPolygonSetPoint& p)
{
    // 17 significant digits tell any two different doubles apart. A number takes at most 24
    // characters, so three with their spaces, brackets and terminator need 77 of the 96.
    char ac[96];
    std::snprintf(ac, sizeof(ac), "(%.17g %.17g %.17g)", p[0], p[1], p[2]);
    return ac;
}

inline std::string NameOf(const mox::KxmElement& zElement)
{
    std::string str;
    zElement.GetTextProperty("$Name", &str);
    return str;
}

inline std::vector<int64_t> List(int64_t n, const std::function<int64_t(int64_t, int64_t*)>& fn)
{
    // Callers get the count from a first call with no buffer, and fn then fills a buffer of that
    // size. A count of zero or less gives an empty list without calling fn.
    std::vector<int64_t> v(static_cast<size_t>(n > 0 ? n : 0));
    if (n > 0)
        fn(n, v.data());
    return v;
}

// Everything the comp rep holds but the element ids; element properties of
// attributes by what they name.
inline std::string Describe(const mox::KxmCompRepPtr& pzRep)
{
    std::string str;
    for (const mox::KxmPolygonVolumePtr& pzVolume : ChildrenOf<mox::KxmPolygonVolume>(pzRep)) {
        str += "volume '" + NameOf(*pzVolume) + "' set " + std::to_string(pzVolume->GetPolygonSetType()) + "\n";
        // A new writer for each volume keeps the text of earlier sets out of this one.
        vuq::KelPolygonSetTextWriter zText;
        zText.WritePolygonSet(pzVolume->GetPolygonSet(), 0);
        str += zText.GetText();
        for (const mox::KxmPolygonFacePtr& pzFace : pzVolume->CollectFaces())
            str += " face '" + NameOf(*pzFace) + "' group " + std::to_string(pzFace->GetPolygonGroupIndex()) + "\n";
    }
    for (const mox::KxmMultiPolylinePtr& pz : ChildrenOf<mox::KxmMultiPolyline>(pzRep)) {
        // WithoutPointsAndPolylines in the file test drops lines by the prefixes "polylines ", "
        // line" and "points ", so a change to them here must be made there too.
        str += "polylines '" + NameOf(*pz) + "' type " + std::to_string(pz->GetPolylineSetType()) + "\n";
        for (int64_t iLine :
             List(pz->GetAllPolylineIndex(0, nullptr), [&](int64_t n, int64_t* a) { return pz->GetAllPolylineIndex(n, a); })) {
            str += " line";
            if (pz->GetPolylineSetType() == mox::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY) {
                // Both index and coordinates are printed, as in " 1(0 0 0.5)", so renumbered
                // vertices show as well as moved ones.
                for (int64_t i : List(pz->GetAllVertexIndexInPolyline(iLine, 0, nullptr), [&](int64_t n, int64_t* a) {
                         return pz->GetAllVertexIndexInPolyline(iLine, n, a);
                     }))
                    str += " " + std::to_string(i) + Coord(pz->GetVertexCoord(i));
            } else {
                const int64_t n = pz->GetAllCoordInPolyline(iLine, 0, nullptr);
                std::vector<mox::KxmPolygonSetPoint> v(static_cast<size_t>(n));
                pz->GetAllCoordInPolyline(iLine, n, v.data());
                for (const auto& p : v)
                    str += " " + Coord(p);
            }
            str += "\n";
        }
    }
    for (const mox::KxmMultiPointPtr& pz : ChildrenOf<mox::KxmMultiPoint>(pzRep)) {
        str += "points '" + NameOf(*pz) + "'";
        const uint64_t n = pz->GetAllPoint(0, nullptr);
        // The count is in points but the buffer holds three doubles for each: three points need
        // nine, and the second one starts at v[3].
        std::vector<double> v(3 * n);
        pz->GetAllPoint(n, v.data());
        for (uint64_t i = 0; i < n; ++i)
            str += " " + Coord({v[3 * i], v[3 * i + 1], v[3 * i + 2]});
        str += "\n";
    }
    for (const auto pzAttribute : pzRep->GetCompRepScope()->GetAttributeList()) {
        str += "attr " + std::to_string(pzAttribute->GetAttributeType());
        // "$Points" has to stay last, because the file test cuts the line at " $Points='" and puts
        // " $Points lost" in its place.
        for (const char* acKey : {"$Face", "$Points"}) {
            int32_t n = 0;
            std::vector<mox::KxmElementPtr> vTargets;
            // A missing property, more than one target and a null target all read as "lost", which
            // is what remains of "$Points" after a trip through version 3.0.
            if (!pzAttribute->GetElementPropertyAsElement(acKey, &n, &vTargets) || vTargets.size() != 1 ||
                vTargets.front().IsNull()) {
                str += std::string(" ") + acKey + " lost";
                continue;
            }
            const mox::KxmElementPtr& pzTarget = vTargets.front();
            mox::KxmPolygonFacePtr pzFace;
            // A face is identified by its group index, since the one that FillRich refers to has
            // no name; other targets go by name. Seed 1 gives "$Face=face group 1 $Points='points
            // 1'".
            if (mox::KxmSmartPtr<mox::KxmObject>(pzTarget).DynamicCast(pzFace))
                str += std::string(" ") + acKey + "=face group " + std::to_string(pzFace->GetPolygonGroupIndex());
            else
                str += std::string(" ") + acKey + "='" + NameOf(*pzTarget) + "'";
        }
        str += "\n";
    }
    return str;
}

} // namespace polytest

#endif
