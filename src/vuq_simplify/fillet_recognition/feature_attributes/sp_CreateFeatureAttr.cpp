// Creators of the fillet and chamfer feature attributes. A create that
// fails part-way deletes what it made (side attributes, the partly attached
// attribute), so a failure leaves the body as it was.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"

#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <string>
#include <vector>

namespace {

// Turns the facts about one recognised face, side, corner or chain into an attribute related to
// the elements they describe. The public creators pack their arguments and pass them to one of
// three builders: faces with sides and entries, small attributes on one or two elements, and
// chains. A builder finds the body, creates and attaches the attribute under it, and the face
// builder then writes the numeric entries as text. Guard objects own what has been made until the
// last step that can fail has passed; only then is the handle released and handed out.
enum : int { ST_FILLET_RELATED_FACE = 1, ST_FILLET_RELATED_CORNER = 2 };

// The side parts of both sides and the end edges as handed in.
struct st_Relations {
    // Counts parts, not handles: the array beside it holds 2 x nSide1Part entries, so two parts
    // take indices 0 to 3. A count of 0 may go with a null array. The pointers are borrowed from
    // the caller for the length of the create.
    int nSide1Part;
    AX_ELEMENT* const* apzSide1Part;
    int nSide2Part;
    AX_ELEMENT* const* apzSide2Part;
    AX_ELEMENT* const* apzEndEdge;
};

// Writes the entries in order; false at the first that cannot be written.
bool st_WriteEntries(AX_ELEMENT* pzAttr, const std::vector<std::string>& vstrEntry)
{
    // Entries written before a failure stay on the attribute, so the caller must still own it
    // through its guard and let it be deleted.
    for (const std::string& str : vstrEntry) {
        const char* const aac[1] = {str.c_str()};
        // One string per call, so that each element of the vector becomes an entry of its own and
        // its position in the vector is the index the readers ask for.
        if (ax_addatr(pzAttr, 1, aac) != 0)
            return false;
    }
    return true;
}

// Entries of integers and reals in their order; false when a value does not
// fit its field.
struct st_Entry {
    // An entry is either integers or reals: fill one vector and leave the other empty. When this
    // one is non-empty, vdValue is ignored.
    std::vector<long> viValue;
    std::vector<double> vdValue;
};

// Appends to *pvstr one text per entry, in order. After a false return the texts of the earlier
// entries are still in it, so the vector must not be used then.
bool st_FormatEntries(const std::vector<st_Entry>& vzEntry, std::vector<std::string>* pvstr)
{
    for (const st_Entry& z : vzEntry) {
        std::string str;
        // The empty integer vector is what selects the real format.
        if (!(z.viValue.empty() ? sprec::FormatReals(z.vdValue, &str) : sprec::FormatIntegers(z.viValue, &str)))
            return false;
        pvstr->push_back(str);
    }
    return true;
}

// The face attribute of the kind: side attributes, related elements, the
// attribute under the common body and its entries (the codes of the
// fillet-face creators).
int st_CreateFaceAttr(const char* acName, int iAttrType, AX_ELEMENT* pzFace, const st_Relations& zRel,
                      const std::vector<st_Entry>& vzEntry, AX_ELEMENT** ppzAttr)
{
    // Cleared before the first check, so that every failure in this builder hands out null.
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The kinds listed share one layout of related elements: the face, its sides, its end edges.
    // Corners, sides and chains have other layouts and are refused here.
    if (iAttrType != SP_ATTR_TYPE_FILLET_FACE && iAttrType != SP_ATTR_TYPE_NON_TARGET_FILLET_FACE &&
        iAttrType != SP_ATTR_TYPE_EXTENDED_FILLET_FACE && iAttrType != SP_ATTR_TYPE_CHAMFER_FACE)
        return ax_Fail(acName, 2, "Illegal attribute type");
    // Must come before the loops and the size check, which take the counts as they are; a negative
    // one would skip its side and still be written into entry 0.
    if (zRel.nSide1Part < 0 || zRel.nSide2Part < 0)
        return ax_Fail(acName, 12, "internal error");
    if ((zRel.nSide1Part > 0 && zRel.apzSide1Part == nullptr) ||
        (zRel.nSide2Part > 0 && zRel.apzSide2Part == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");

    // Declared before zAttr, hence destroyed after it: on a failure the face attribute goes first
    // and the sides it relates go next.
    sprec::st_NewAttrs zSides;
    // The order is part of the record: face, sides of side 1, sides of side 2, end edges. The
    // elements carry no side number, so the counts in entry 0 are what separates the groups. One
    // part on each side and one edge give face, side, side, edge.
    std::vector<AX_ELEMENT*> vpzElement{pzFace};
    for (int iSide = 0; iSide < 2; ++iSide) {
        const int nPart = iSide == 0 ? zRel.nSide1Part : zRel.nSide2Part;
        AX_ELEMENT* const* apzPart = iSide == 0 ? zRel.apzSide1Part : zRel.apzSide2Part;
        for (int i = 0; i < nPart; ++i) {
            AX_ELEMENT* pzSide = nullptr;
            // Part i takes handles 2i and 2i + 1, so part 1 reads indices 2 and 3. The side
            // attribute goes under the body of its own first curve; a curve of another body
            // therefore passes here and is refused by CommonBody below. The code tells the side:
            // 12 for the first, 14 for the second.
            if (sp_CreateFilletFaceSideAttr(apzPart[2 * i], apzPart[2 * i + 1], &pzSide) != 0 || pzSide == nullptr)
                return ax_Fail(acName, iSide == 0 ? 12 : 14, "sp_CreateFilletFaceSideAttr");
            // Handed to the guard at once, so that a failure on a later part deletes this one as
            // well.
            zSides.Add(pzSide);
            vpzElement.push_back(pzSide);
        }
    }
    // A face closed by one seam ends at that edge on both sides: it is
    // related once (a second attachment of one element fails).
    int nEnd = 0;
    // A null array means no end edges at all, the same as two null handles.
    for (int i = 0; i < 2 && zRel.apzEndEdge != nullptr; ++i) {
        // An absent end leaves no gap: {null, E} adds E alone and nEnd is 1, just as for {E,
        // null}. Which end it was is not kept, and the readers give it as the first.
        if (zRel.apzEndEdge[i] != nullptr && (i == 0 || zRel.apzEndEdge[1] != zRel.apzEndEdge[0])) {
            vpzElement.push_back(zRel.apzEndEdge[i]);
            ++nEnd;
        }
    }
    // The list must match the counts that go into entry 0, because a reader splits it by them: two
    // parts, none and two edges make 1 + 2 + 0 + 2 = 5.
    if (static_cast<int>(vpzElement.size()) != 1 + zRel.nSide1Part + zRel.nSide2Part + nEnd)
        return ax_Fail(acName, 12, "internal error");

    // Formatted before the attribute exists, so a value that does not fit its field ends the
    // create with just the side attributes to remove. It shares code 6 with a failed write.
    std::vector<std::string> vstrEntry;
    if (!st_FormatEntries(vzEntry, &vstrEntry))
        return ax_Fail(acName, 6, "ax_addatr");
    _AX_BODY* pzBody = nullptr;
    // The face, the new side attributes and the end edges must all lie in one body, which becomes
    // the owner of the attribute.
    switch (sprec::CommonBody(vpzElement, &pzBody)) {
    case sprec::st_CreateStep::None:
        break;
    case sprec::st_CreateStep::NoBody:
        return ax_Fail(acName, 3, "Given elements are not in a common body");
    default:
        return ax_Fail(acName, 1, "ax_GetElementCommonBody");
    }
    sprec::st_NewAttr zAttr;
    switch (sprec::CreateUnderBody(pzBody, iAttrType, vpzElement, &zAttr)) {
    case sprec::st_CreateStep::None:
        break;
    case sprec::st_CreateStep::MaxId:
        return ax_Fail(acName, 2, "ax_MaxAttrIdBody");
    case sprec::st_CreateStep::Create:
        return ax_Fail(acName, 3, "ax_CreateAttribute");
    default:
        return ax_Fail(acName, 5, "ax_AttachAttribute");
    }
    // The last step that can fail; up to here both guards still own what was made.
    if (!st_WriteEntries(zAttr.Get(), vstrEntry))
        return ax_Fail(acName, 6, "ax_addatr");
    // Both guards have to let go: releasing just the face attribute would leave it related to
    // sides that are then deleted.
    zSides.Release();
    AX_ELEMENT* pzAttr = zAttr.Release();
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    // Marked after success, so a failed create leaves the face unmarked. The non-target, extended
    // and chamfer kinds set no mark.
    if (iAttrType == SP_ATTR_TYPE_FILLET_FACE)
        sp_MarkFilletRelatedFaceType(pzFace, ST_FILLET_RELATED_FACE);
    return 0;
}

// The three entries common to all fillet-face kinds: four integers, three reals, two reals. Field
// order and entry order are the stored format, so a change here needs the same change in the
// readers. Direction 1, one part per side and convexity -1 give the integers 1 1 1 -1.
std::vector<st_Entry> st_FilletFaceEntries(int iCircularDir, double dMinRadius, double dMaxRadius,
                                           double dMaxArcAngle, double dDisplacement1, double dDisplacement2,
                                           int nSide1Part, int nSide2Part, int iConvexity)
{
    return {{{iCircularDir, nSide1Part, nSide2Part, iConvexity}, {}},
            {{}, {dMinRadius, dMaxRadius, dMaxArcAngle}},
            {{}, {dDisplacement1, dDisplacement2}}};
}

// A corner or side attribute: one face or one or two uv curves under the
// body of the first (the codes of the side creator).
int st_CreateSmallAttr(const char* acName, int iAttrType, const std::vector<AX_ELEMENT*>& vpzElement,
                       AX_ELEMENT** ppzAttr)
{
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    // The list must hold at least one element, as at() throws on an empty one; the creators below
    // pass one or two.
    if (vpzElement.at(0) == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    _AX_BODY* pzBody = nullptr;
    switch (sprec::ElementBody(vpzElement[0], &pzBody)) {
    case sprec::st_CreateStep::None:
        break;
    case sprec::st_CreateStep::NoBody:
        return ax_Fail(acName, 2, "Given elements are not related to a body");
    default:
        return ax_Fail(acName, 1, "ax_GetElementBody");
    }
    sprec::st_NewAttr zAttr;
    switch (sprec::CreateUnderBody(pzBody, iAttrType, vpzElement, &zAttr)) {
    case sprec::st_CreateStep::None:
        break;
    case sprec::st_CreateStep::MaxId:
        return ax_Fail(acName, 2, "ax_MaxAttrIdBody");
    case sprec::st_CreateStep::Create:
        return ax_Fail(acName, 3, "ax_CreateAttribute");
    default:
        return ax_Fail(acName, 5, "ax_AttachAttribute");
    }
    // These kinds carry no entries, so the attribute is complete once its elements are attached.
    AX_ELEMENT* pzAttr = zAttr.Release();
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

// A chain of faces in the given order under their common body.
int st_CreateChainAttr(const char* acName, int iAttrType, int nFace, AX_ELEMENT* const* apzFace,
                       AX_ELEMENT** ppzAttr)
{
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    // An empty chain has no body to go under and gets the code of a missing common body. The check
    // also has to precede the pointer arithmetic on apzFace.
    if (nFace <= 0 || apzFace == nullptr)
        return ax_Fail(acName, 2, "Given elements are not in a common body");
    // Keeps the caller's order, which is the chain order the readers give back.
    const std::vector<AX_ELEMENT*> vpzFace(apzFace, apzFace + nFace);
    _AX_BODY* pzBody = nullptr;
    switch (sprec::CommonBody(vpzFace, &pzBody)) {
    case sprec::st_CreateStep::None:
        break;
    case sprec::st_CreateStep::NoBody:
        return ax_Fail(acName, 2, "Given elements are not in a common body");
    default:
        return ax_Fail(acName, 1, "ax_GetElementCommonBody");
    }
    sprec::st_NewAttr zAttr;
    switch (sprec::CreateUnderBody(pzBody, iAttrType, vpzFace, &zAttr)) {
    case sprec::st_CreateStep::None:
        break;
    case sprec::st_CreateStep::MaxId:
        return ax_Fail(acName, 2, "ax_MaxAttrIdBody");
    case sprec::st_CreateStep::Create:
        return ax_Fail(acName, 3, "ax_CreateAttribute");
    default:
        return ax_Fail(acName, 5, "ax_AttachAttribute");
    }
    AX_ELEMENT* pzAttr = zAttr.Release();
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

} // namespace

int sp_CreateFilletFaceAttr(AX_ELEMENT* pzFace, int iCircularDir, double dMinRadius, double dMaxRadius,
                            double dMaxArcAngle, double dDisplacement1, double dDisplacement2, int nSide1Part,
                            AX_ELEMENT* const* apzSide1Part, int nSide2Part, AX_ELEMENT* const* apzSide2Part,
                            AX_ELEMENT* const apzEndEdge[2], int iConvexity, AX_ELEMENT** ppzAttr)
{
    // The side counts go in twice, once to collect the sides and once as fields of entry 0. Both
    // must come from the same arguments, or the record would contradict its own relations.
    return st_CreateFaceAttr("sp_CreateFilletFaceAttr", SP_ATTR_TYPE_FILLET_FACE, pzFace,
                             {nSide1Part, apzSide1Part, nSide2Part, apzSide2Part, apzEndEdge},
                             st_FilletFaceEntries(iCircularDir, dMinRadius, dMaxRadius, dMaxArcAngle, dDisplacement1,
                                                  dDisplacement2, nSide1Part, nSide2Part, iConvexity),
                             ppzAttr);
}

int sp_CreateNonTargetFilletFaceAttr(AX_ELEMENT* pzFace, int iCircularDir, double dMinRadius, double dMaxRadius,
                                     double dMaxArcAngle, double dDisplacement1, double dDisplacement2,
                                     int nSide1Part, AX_ELEMENT* const* apzSide1Part, int nSide2Part,
                                     AX_ELEMENT* const* apzSide2Part, AX_ELEMENT* const apzEndEdge[2],
                                     int iConvexity, AX_ELEMENT** ppzAttr)
{
    return st_CreateFaceAttr("sp_CreateNonTargetFilletFaceAttr", SP_ATTR_TYPE_NON_TARGET_FILLET_FACE, pzFace,
                             {nSide1Part, apzSide1Part, nSide2Part, apzSide2Part, apzEndEdge},
                             st_FilletFaceEntries(iCircularDir, dMinRadius, dMaxRadius, dMaxArcAngle, dDisplacement1,
                                                  dDisplacement2, nSide1Part, nSide2Part, iConvexity),
                             ppzAttr);
}

int sp_CreateExtendedFilletFaceAttr(AX_ELEMENT* pzFace, int iCircularDir, double dMinRadius, double dMaxRadius,
                                    const double adMinRadiusPoint[3], const double adMaxRadiusPoint[3],
                                    double dMinArcAngle, double dMaxArcAngle, double dDisplacement1,
                                    double dDisplacement2, int nSide1Part, AX_ELEMENT* const* apzSide1Part,
                                    int nSide2Part, AX_ELEMENT* const* apzSide2Part,
                                    AX_ELEMENT* const apzEndEdge[2], int iConvexity, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_CreateExtendedFilletFaceAttr";
    // Checked here because the points are read while the entries are built, before the shared
    // builder runs its own checks.
    if (adMinRadiusPoint == nullptr || adMaxRadiusPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    std::vector<st_Entry> vzEntry = st_FilletFaceEntries(iCircularDir, dMinRadius, dMaxRadius, dMaxArcAngle,
                                                         dDisplacement1, dDisplacement2, nSide1Part, nSide2Part,
                                                         iConvexity);
    // The extra values follow as entries 3, 4 and 5, so entries 0 to 2 keep the layout of the
    // other fillet-face kinds.
    vzEntry.push_back({{}, {dMinArcAngle}});
    vzEntry.push_back({{}, {adMinRadiusPoint[0], adMinRadiusPoint[1], adMinRadiusPoint[2]}});
    vzEntry.push_back({{}, {adMaxRadiusPoint[0], adMaxRadiusPoint[1], adMaxRadiusPoint[2]}});
    return st_CreateFaceAttr(acName, SP_ATTR_TYPE_EXTENDED_FILLET_FACE, pzFace,
                             {nSide1Part, apzSide1Part, nSide2Part, apzSide2Part, apzEndEdge}, vzEntry, ppzAttr);
}

int sp_CreateChamferFaceAttr(AX_ELEMENT* pzFace, int iDir, const double adWidth[2], const double adAngle[4],
                             const double adLegLength[4], int nSide1Part, AX_ELEMENT* const* apzSide1Part,
                             int nSide2Part, AX_ELEMENT* const* apzSide2Part, AX_ELEMENT* const apzEndEdge[2],
                             int iConvexity, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_CreateChamferFaceAttr";
    if (adWidth == nullptr || adAngle == nullptr || adLegLength == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Each group of four is split by side: angles 44, 45, 46, 47 become entry 2 with 44 and 45 for
    // side 1 and entry 3 with 46 and 47 for side 2. The leg lengths follow in entries 4 and 5.
    const std::vector<st_Entry> vzEntry = {{{iDir, nSide1Part, nSide2Part, iConvexity}, {}},
                                           {{}, {adWidth[0], adWidth[1]}},
                                           {{}, {adAngle[0], adAngle[1]}},
                                           {{}, {adAngle[2], adAngle[3]}},
                                           {{}, {adLegLength[0], adLegLength[1]}},
                                           {{}, {adLegLength[2], adLegLength[3]}}};
    return st_CreateFaceAttr(acName, SP_ATTR_TYPE_CHAMFER_FACE, pzFace,
                             {nSide1Part, apzSide1Part, nSide2Part, apzSide2Part, apzEndEdge}, vzEntry, ppzAttr);
}

int sp_CreateFilletFaceSideAttr(AX_ELEMENT* pzFirstUvCurve, AX_ELEMENT* pzLastUvCurve, AX_ELEMENT** ppzAttr)
{
    // Equal handles stand for a part of one curve. It is listed once, since attaching the same
    // element twice fails.
    std::vector<AX_ELEMENT*> vpz{pzFirstUvCurve};
    if (pzLastUvCurve != pzFirstUvCurve)
        vpz.push_back(pzLastUvCurve);
    return st_CreateSmallAttr("sp_CreateFilletFaceSideAttr", SP_ATTR_TYPE_FILLET_FACE_SIDE, vpz, ppzAttr);
}

int sp_CreateFilletAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr)
{
    return st_CreateChainAttr("sp_CreateFilletAttr", SP_ATTR_TYPE_FILLET, nFace, apzFace, ppzAttr);
}

int sp_CreateChamferAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr)
{
    return st_CreateChainAttr("sp_CreateChamferAttr", SP_ATTR_TYPE_CHAMFER, nFace, apzFace, ppzAttr);
}

int sp_CreateFilletCornerAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr)
{
    const int iRc = st_CreateSmallAttr("sp_CreateFilletCornerAttr", SP_ATTR_TYPE_FILLET_CORNER, {pzFace}, ppzAttr);
    // Overwrites the mark 1 of a face that is a fillet face already, so that the face counts as a
    // corner from then on.
    if (iRc == 0)
        sp_MarkFilletRelatedFaceType(pzFace, ST_FILLET_RELATED_CORNER);
    return iRc;
}

int sp_CreateChamferCornerAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr)
{
    return st_CreateSmallAttr("sp_CreateChamferCornerAttr", SP_ATTR_TYPE_CHAMFER_CORNER, {pzFace}, ppzAttr);
}
