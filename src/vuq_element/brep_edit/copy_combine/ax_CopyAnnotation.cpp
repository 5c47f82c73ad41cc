/*
 * Copies one annotation or axis into a target body, optionally moved by a 4 x 4 matrix. The
 * annotation kinds stored as key and text pairs share one path: check the source, work out the new
 * positional texts, copy the whole attribute, overwrite those texts by index, then attach the
 * related elements. Small key tables tell that path which properties hold coordinates and how to
 * read them. Polylines hand the matrix to the attribute copy instead, and axes are read into a
 * plain record from which a new axis is created. In each path the source is read and checked
 * before anything is created, so a refusal at that stage leaves the target body as it was.
 */
#include "vuq_element/brep_edit/copy_combine/ax_CopyAnnotation.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateAxis.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"

#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/element_access/body_model/ax_GetAxisData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "vecmath/hx_vector.h"

#include <cstdio>
#include <string>
#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int {
    AX_COPYANN_SOURCE = 11,
    AX_COPYANN_PROPERTIES = 31,
    AX_COPYANN_POSITION = 32,
    AX_COPYANN_CREATE = 41,
    AX_COPYANN_WRITE = 51,
    AX_COPYANN_ATTACH = 61,
    AX_COPYANN_EXCEPTION = 99,
};

// How a positional text is read and written again.
enum class st_Layout {
    // The layout decides which triples take the translation: a point does, a direction does not,
    // though both are read and written alike.
    POINT,         // x y z
    DIRECTION,     // x y z
    POINT_DIR,     // point, direction
    TWO_DIRS,      // two directions
    WITNESS,       // point, direction, two numbers, two integers
};

// One row of a key table. Rows are handled in table order, but each new text carries its own
// property index, so the order only decides which bad text is reported first.
struct st_PositionalKey {
    const char* acKey;
    st_Layout eLayout;
    bool bEvery;  // every property of the key, else the first
};

// Used for spot welds, line welds, locators, GD&T frames and datums, so a changed row affects all
// five kinds.
const st_PositionalKey st_azWeldKeys[] = {{"POSI", st_Layout::POINT, false},
                                          {"DIRC", st_Layout::DIRECTION, false},
                                          {"NORM", st_Layout::DIRECTION, false},
                                          {"ARWPOSI", st_Layout::POINT, true}};
// Holds the same keys, layouts and bEvery flags as the weld table, in another order; being
// separate, it lets the notes change without touching the welds.
const st_PositionalKey st_azNoteKeys[] = {{"POSI", st_Layout::POINT, false},
                                          {"ARWPOSI", st_Layout::POINT, true},
                                          {"NORM", st_Layout::DIRECTION, false},
                                          {"DIRC", st_Layout::DIRECTION, false}};
// The direction key is spelled DIREC here, not DIRC as in the other two tables.
const st_PositionalKey st_azDimensionKeys[] = {{"POSI", st_Layout::POINT, false},
                                               {"DIREC", st_Layout::DIRECTION, false},
                                               {"PLANE", st_Layout::POINT_DIR, false},
                                               {"TXTPLANE", st_Layout::TWO_DIRS, false},
                                               {"CIRCLE_CENTER", st_Layout::POINT, false},
                                               {"WITNESS", st_Layout::WITNESS, true}};

// A view of a key table that owns nothing; the tables have static storage, so the pointer stays
// valid for the whole run.
struct st_KeySet {
    const st_PositionalKey* az;
    int n;
};

// Takes the row count from the array type, so a row added to a table is picked up without a count
// to maintain.
template <size_t N>
st_KeySet st_Keys(const st_PositionalKey (&az)[N])
{
    return {az, static_cast<int>(N)};
}

// Applies the upper three rows of the matrix; the fourth row is not read, so there is no division
// by a homogeneous coordinate. adIn and adOut must not overlap, because adOut[0] is written before
// the second row reads adIn[0]. With a shift of 10 along x, the point (1, 2, 3) gives (11, 2, 3),
// while the direction (0, 0, 1) stays (0, 0, 1).
void st_Apply(const double* adMatrix, const double* adIn, bool bPoint, double* adOut)
{
    for (int i = 0; i < 3; ++i) {
        // Row i starts at element 4 * i, so the translation sits in elements 3, 7 and 11.
        const double* m = adMatrix + 4 * i;
        adOut[i] = m[0] * adIn[0] + m[1] * adIn[1] + m[2] * adIn[2] + (bPoint ? m[3] : 0.0);
    }
}

std::string st_FormatInt(int32_t i)
{
    return st_pmi::FormatInt(i);
}

// The transformed text, or false when the text does not hold its numbers.
bool st_TransformText(st_Layout eLayout, const char* acText, const double* adMatrix, std::string* pstrOut)
{
    st_pmi::TextReader zReader(acText);
    // Eight reals are the largest need, that of WITNESS: three for the point, three for the
    // direction and two plain values.
    double adIn[8] = {0}, adA[3], adB[3];
    switch (eLayout) {
    case st_Layout::POINT:
    case st_Layout::DIRECTION:
        if (!zReader.Reals(3, adIn))
            return false;
        st_Apply(adMatrix, adIn, eLayout == st_Layout::POINT, adA);
        *pstrOut = st_pmi::FormatTriple(adA);
        return true;
    // The two layouts differ only in the first triple, which is shifted for POINT_DIR alone; the
    // second is a direction in both. Under a shift of 10 along x, the PLANE text "0 0 0 0 0 1"
    // becomes the point (10, 0, 0) with the direction (0, 0, 1).
    case st_Layout::POINT_DIR:
    case st_Layout::TWO_DIRS:
        if (!zReader.Reals(6, adIn))
            return false;
        st_Apply(adMatrix, adIn, eLayout == st_Layout::POINT_DIR, adA);
        st_Apply(adMatrix, adIn + 3, false, adB);
        *pstrOut = st_pmi::FormatTriples(adA, adB);
        return true;
    case st_Layout::WITNESS: {
        int32_t aiIn[2] = {0, 0};
        // The reals have to be read before the integers, since one reader goes through the text
        // from front to back.
        if (!zReader.Reals(8, adIn) || !zReader.Ints(2, aiIn))
            return false;
        // Only the first six numbers meet the matrix. The values adIn[6] and adIn[7] and both
        // integers are written back as read, so a scaling matrix does not scale them.
        st_Apply(adMatrix, adIn, true, adA);
        st_Apply(adMatrix, adIn + 3, false, adB);
        *pstrOut = st_pmi::FormatTriples(adA, adB) + st_pmi::PMI_GAP + st_pmi::FormatReal(adIn[6]) +
                   st_pmi::FormatReal(adIn[7]) + std::string(30, ' ') + st_FormatInt(aiIn[0]) +
                   st_FormatInt(aiIn[1]);
        return true;
    }
    }
    // Reached only by a value outside the enumerators, which then counts as a refused text.
    return false;
}

// The related elements of the target body (a copy within one body); those
// of another body cannot hold an attribute of the target body, the body copy
// relates the copy to their copies afterwards. The copy of the attribute
// may carry a relation already.
int st_AttachToAll(const char* acName, const std::vector<AX_ELEMENT*>& vpzRelated, _AX_BODY* pzBody,
                   AX_ELEMENT* pzNew)
{
    // Stops at the first failed attachment; elements attached before it stay attached. An empty
    // list, or one with no element of pzBody, is a success.
    for (AX_ELEMENT* pzElement : vpzRelated) {
        _AX_BODY* pzOfElement = nullptr;
        // An element whose body cannot be found is skipped like one of another body, not reported
        // as an error.
        if (ax_GetElementBody(pzElement, &pzOfElement) != 0 || pzOfElement != pzBody)
            continue;
        const int iRc = ax_AttachAttribute(pzElement, pzNew);
        // AX_ATTACH_ALREADY counts as success, because the relation wanted here is then in place.
        if (iRc != 0 && iRc != AX_ATTACH_ALREADY)
            return ax_Fail(acName, AX_COPYANN_ATTACH, "ax_AttachAttribute");
    }
    return 0;
}

// A property to write anew: its index in the list and its new text.
struct st_NewText {
    // Index in the source's property list, used again on the copy; strKey is kept beside it so
    // that the write step can check that both lists agree.
    uint64_t i;
    std::string strKey;
    std::string strText;
};

// The copy of one annotation: checks, the transformed texts, the new
// annotation with every property of the source, the new texts, the
// related elements.
int st_CopyAnnotation(const char* acName, int iType, AX_ELEMENT* pzAttr, bool bTransform, const double* adMatrix,
                      const st_KeySet& zKeys, _AX_BODY* pzBody, AX_ELEMENT** ppzNew)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPYANN_EXCEPTION), [&] {
        int iSourceType = -1;
        // ReadType comes first, so a null source ends here with 11 as well. The matrix is required
        // only when the copy is to be transformed.
        if (!st_pmi::ReadType(pzAttr, &iSourceType) || iSourceType != iType || pzBody == nullptr ||
            (bTransform && adMatrix == nullptr))
            return ax_Fail(acName, AX_COPYANN_SOURCE, "invalid annotation");
        int nRelated = 0;
        char* acRelatedType = nullptr;
        AX_ELEMENT** apzRelated = nullptr;
        if (ax_GetAttrRelatedElement(pzAttr, &nRelated, &acRelatedType, &apzRelated) != 0)
            return ax_Fail(acName, AX_COPYANN_SOURCE, "ax_GetAttrRelatedElement");
        // The pointers are taken over before the returned array is freed. A null array gives an
        // empty list whatever the count says.
        std::vector<AX_ELEMENT*> vpzRelated(apzRelated, apzRelated + (apzRelated != nullptr ? nRelated : 0));
        // ax_free takes the address of a void pointer, hence the local variable. Only the array
        // and the type text are released, not the elements the array points to.
        void* pv = apzRelated;
        ax_free(&pv);
        pv = acRelatedType;
        ax_free(&pv);

        st_pmi::PropertyList zProperties;
        if (zProperties.Read(pzAttr) != 0)
            return ax_Fail(acName, AX_COPYANN_PROPERTIES, "ax_GetAttributeAllProperty");
        // Filled completely before the copy is created, so that a refused text returns 32 without
        // leaving a half-finished annotation in the target body.
        std::vector<st_NewText> vzNew;
        if (bTransform) {
            // A key the source does not have is simply passed over. For a weld with POSI, DIRC,
            // ARWPOSI, POSI, ARWPOSI, NAME at indices 0 to 5, the list gets the indices 0, 1, 2
            // and 4: the second POSI is left out by the break, and NAME is in no table.
            for (int k = 0; k < zKeys.n; ++k) {
                const st_PositionalKey& zKey = zKeys.az[k];
                for (int i = 0; i < zProperties.Count(); ++i) {
                    if (!zProperties.IsKey(i, zKey.acKey))
                        continue;
                    std::string strText;
                    if (!st_TransformText(zKey.eLayout, zProperties.Text(i), adMatrix, &strText))
                        return ax_Fail(acName, AX_COPYANN_POSITION, zKey.acKey);
                    vzNew.push_back({static_cast<uint64_t>(i), zKey.acKey, strText});
                    if (!zKey.bEvery)
                        break;
                }
            }
        }

        AX_ELEMENT* pzNew = nullptr;
        if (ax_CopyAttribute(pzAttr, pzBody, &pzNew) != 0 || pzNew == nullptr)
            return ax_Fail(acName, AX_COPYANN_CREATE, "ax_CopyAttribute");
        // Handed out before the texts are written and the elements attached, so after a failure
        // with 51 or 61 the caller still holds the new annotation and can deal with it. On earlier
        // failures *ppzNew is not touched.
        if (ppzNew != nullptr)
            *ppzNew = pzNew;
        // Empty without a transformation, and also when the source has no positional property; the
        // attribute copy is then already complete.
        if (!vzNew.empty()) {
            KxmSmartPtr<mox::KxmAttribute> pzTo;
            if (ax_GetAttrQox3Attribute(pzNew, &pzTo) != 0 || pzTo.IsNull())
                return ax_Fail(acName, AX_COPYANN_WRITE, "ax_GetAttrQox3Attribute");
            // The store mode depends on the annotation kind, so it is derived from iType and not
            // fixed here.
            const int iMode = st_pmi::StoreModeOf(iType);
            // A guard of its own turns an error raised while writing into false, so that it is
            // reported as 51 and not as the 99 of the outer guard.
            const bool bWritten = KXU_GUARD_RC(acName, false, [&] {
                for (const st_NewText& z : vzNew) {
                    // The copy holds the pairs of the source in the same order.
                    KxuString strKey;
                    pzTo->GetQox2PropertyRawDataAtForVuqInternalUse(z.i, &strKey, nullptr);
                    // The index is only valid while the copy lists its properties as the source
                    // does. Without this check a different order would let a position overwrite
                    // some unrelated property.
                    if (strKey.GetAcpString() != z.strKey)
                        AX_RAISE("property order");
                    // Replaces the text in place under the same key, so the number and order of
                    // the properties stay as copied and the remaining indices in vzNew stay valid.
                    pzTo->SetQox2PropertyAt(z.i, strKey, KxuString(z.strText, KxuString::GetCurrentCharSetMode()),
                                            iMode);
                }
                return true;
            });
            if (!bWritten)
                return ax_Fail(acName, AX_COPYANN_WRITE, "ax_AddAttributeProperty");
        }
        // st_AttachToAll has already reported the failing call, so only the code is passed on.
        if (st_AttachToAll(acName, vpzRelated, pzBody, pzNew) != 0)
            return static_cast<int>(AX_COPYANN_ATTACH);
        return 0;
    });
}

// Goes with bTransform false for the GD&T zones; with no rows there is nothing to look up.
const st_KeySet st_zNoKeys{nullptr, 0};

// What an axis copy reads of its source, transformed when asked.
struct st_AxisData {
    // Filled in the output order of ax_GetAxisData. Entries 1 and 5 are read but not handed on:
    // the calls that create the axis take iLayer and zColor in those places.
    int aiField[7] = {0, 0, 0, 0, 0, 0, 0};
    int iLayer = 0;
    char acName[89] = {0};
    double adOrigin[3] = {0, 0, 0};
    double aadVector[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    AX_MATERIAL_COLOR zColor{};
};

// The common first half of both axis copies. It creates nothing, so each of its error codes (5 and
// 11 to 14) means that no new axis exists. With bTransform set, adMatrix must not be null; the
// callers check that beforehand.
int st_ReadAxis(const char* acName, AX_ELEMENT* pzAttr, bool bTransform, const double* adMatrix, st_AxisData* pz)
{
    // Only adTol[0] is used, as the limit for normalising a vector, but the tolerances are read
    // without a transformation too, so code 5 can occur in a plain copy.
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 5, "ax_GetTol");
    int* a = pz->aiField;
    if (ax_GetAxisData(pzAttr, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], pz->acName, pz->adOrigin,
                       pz->aadVector[0], pz->aadVector[1], pz->aadVector[2]) != 0)
        return ax_Fail(acName, 11, "ax_GetAxisData");
    if (ax_GetAxisLayer(pzAttr, &pz->iLayer) != 0)
        return ax_Fail(acName, 12, "ax_GetAxisLayer");
    int bFound = 0;
    if (ax_GetAxisMaterialColor(pzAttr, &pz->zColor, &bFound) != 0)
        return ax_Fail(acName, 13, "ax_GetAxisMaterialColor");
    // The default colour is fetched only when the axis has none of its own; thanks to the short
    // circuit a failure there cannot affect an axis that has a colour.
    if (bFound == 0 && ax_GetDefaultMaterialColor(&pz->zColor) != 0)
        return ax_Fail(acName, 14, "ax_GetDefaultMaterialColor");
    if (bTransform) {
        // Copied first because st_Apply must not read and write the same triple; the vectors below
        // are copied for the same reason.
        double adIn[3] = {pz->adOrigin[0], pz->adOrigin[1], pz->adOrigin[2]};
        st_Apply(adMatrix, adIn, true, pz->adOrigin);
        // Each vector is turned and normalised by itself; the three are not made perpendicular
        // again, so a shearing matrix shows in the frame. With a quarter turn about z scaled by 2,
        // (1, 0, 0) becomes (0, 2, 0) and is stored as (0, 1, 0).
        for (double* adVector : pz->aadVector) {
            const double adV[3] = {adVector[0], adVector[1], adVector[2]};
            double adTurned[3];
            st_Apply(adMatrix, adV, false, adTurned);
            // A vector the matrix collapses stays as the matrix left it.
            if (hxVecUnt(adTol[0], adTurned, adVector) != 0)
                for (int i = 0; i < 3; ++i)
                    adVector[i] = adTurned[i];
        }
    }
    return 0;
}

} // namespace

// Like the other members on the shared path that take the flag, this one transforms only for the
// value 1; any other value makes a plain copy and the matrix is not looked at.
int ax_CopySpotWeld(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody,
                    AX_ELEMENT** ppzNew)
{
    return st_CopyAnnotation("ax_CopySpotWeld", st_pmi::PMI_SPOT_WELD, pzAttr, bTransform == 1, adMatrix,
                             st_Keys(st_azWeldKeys), pzBody, ppzNew);
}

int ax_CopyLineWeld(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody,
                    AX_ELEMENT** ppzNew)
{
    return st_CopyAnnotation("ax_CopyLineWeld", st_pmi::PMI_LINE_WELD, pzAttr, bTransform == 1, adMatrix,
                             st_Keys(st_azWeldKeys), pzBody, ppzNew);
}

int ax_CopyLocator(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody,
                   AX_ELEMENT** ppzNew)
{
    return st_CopyAnnotation("ax_CopyLocator", st_pmi::PMI_LOCATOR, pzAttr, bTransform == 1, adMatrix,
                             st_Keys(st_azWeldKeys), pzBody, ppzNew);
}

int ax_CopyNote(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody, AX_ELEMENT** ppzNew)
{
    return st_CopyAnnotation("ax_CopyNote", st_pmi::PMI_NOTE, pzAttr, bTransform == 1, adMatrix,
                             st_Keys(st_azNoteKeys), pzBody, ppzNew);
}

int ax_CopyDimension(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody,
                     AX_ELEMENT** ppzNew)
{
    return st_CopyAnnotation("ax_CopyDimension", st_pmi::PMI_DIMENSION, pzAttr, bTransform == 1, adMatrix,
                             st_Keys(st_azDimensionKeys), pzBody, ppzNew);
}

int ax_CopyGDTFrame(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody,
                    AX_ELEMENT** ppzNew)
{
    return st_CopyAnnotation("ax_CopyGDTFrame", st_pmi::PMI_GDT_FRAME, pzAttr, bTransform == 1, adMatrix,
                             st_Keys(st_azWeldKeys), pzBody, ppzNew);
}

// Has no transformation flag. The matrix is ignored, and false with a null matrix goes down the
// shared path, so callers may pass null.
int ax_CopyGDTZone(AX_ELEMENT* pzAttr, const double* adMatrix, _AX_BODY* pzBody, AX_ELEMENT** ppzNew)
{
    (void)adMatrix;
    return st_CopyAnnotation("ax_CopyGDTZone", st_pmi::PMI_GDT_ZONE, pzAttr, false, nullptr, st_zNoKeys, pzBody,
                             ppzNew);
}

int ax_CopyDatum(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody, AX_ELEMENT** ppzNew)
{
    return st_CopyAnnotation("ax_CopyDatum", st_pmi::PMI_DATUM, pzAttr, bTransform == 1, adMatrix,
                             st_Keys(st_azWeldKeys), pzBody, ppzNew);
}

// Does not use the key tables, since ax_CopyAttribute2 applies the matrix itself. Here any nonzero
// bTransform transforms, unlike the test for 1 elsewhere, and an invalid source or unreadable
// related elements give 10 instead of 11.
int ax_CopyPolyline(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody,
                    AX_ELEMENT** ppzNew)
{
    static const char* const acName = "ax_CopyPolyline";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPYANN_EXCEPTION), [&] {
        int iType = -1;
        if (!st_pmi::ReadType(pzAttr, &iType) || iType != st_pmi::PMI_POLYLINE || pzBody == nullptr ||
            (bTransform != 0 && adMatrix == nullptr))
            return ax_Fail(acName, 10, "invalid annotation");
        int nRelated = 0;
        char* acRelatedType = nullptr;
        AX_ELEMENT** apzRelated = nullptr;
        if (ax_GetAttrRelatedElement(pzAttr, &nRelated, &acRelatedType, &apzRelated) != 0)
            return ax_Fail(acName, 10, "ax_GetAttrRelatedElement");
        std::vector<AX_ELEMENT*> vpzRelated(apzRelated, apzRelated + (apzRelated != nullptr ? nRelated : 0));
        void* pv = apzRelated;
        ax_free(&pv);
        pv = acRelatedType;
        ax_free(&pv);
        AX_ELEMENT* pzNew = nullptr;
        // A null matrix asks for the plain copy, so a matrix passed with bTransform 0 has no
        // effect. A failure gives 41 with the matrix and 11 without it.
        if (ax_CopyAttribute2(pzAttr, pzBody, bTransform != 0 ? adMatrix : nullptr, &pzNew) != 0 || pzNew == nullptr)
            return ax_Fail(acName, bTransform != 0 ? AX_COPYANN_CREATE : 11, "ax_CopyAttribute");
        if (ppzNew != nullptr)
            *ppzNew = pzNew;
        if (st_AttachToAll(acName, vpzRelated, pzBody, pzNew) != 0)
            return static_cast<int>(AX_COPYANN_ATTACH);
        return 0;
    });
}

// Checks no attribute type of its own: an element that is no axis is turned away by ax_GetAxisData
// in st_ReadAxis, also with 11. Related elements of the source are neither read nor attached.
int ax_CopyAxis(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody, AX_ELEMENT** ppzNew)
{
    static const char* const acName = "ax_CopyAxis";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPYANN_EXCEPTION), [&] {
        if (pzAttr == nullptr || pzBody == nullptr || (bTransform == 1 && adMatrix == nullptr))
            return ax_Fail(acName, 11, "NULL input");
        st_AxisData z;
        const int iRc = st_ReadAxis(acName, pzAttr, bTransform == 1, adMatrix, &z);
        if (iRc != 0)
            return iRc;
        const int* a = z.aiField;
        AX_ELEMENT* pzNew = nullptr;
        // The body is passed as the element that receives the axis. The layer and colour go in
        // separately, in the places of a[1] and a[5].
        if (ax_CreateAxis3(-1, reinterpret_cast<AX_ELEMENT*>(pzBody), a[0], z.iLayer, a[2], a[3], a[4], z.zColor, a[6],
                           z.acName, z.adOrigin, z.aadVector[0], z.aadVector[1], z.aadVector[2], &pzNew) != 0)
            return ax_Fail(acName, 15, "ax_CreateAxis3");
        if (ppzNew != nullptr)
            *ppzNew = pzNew;
        return 0;
    });
}

// Same reading and same codes as ax_CopyAxis, but the axis goes to an element owner and comes back
// as a KxmAttribute.
int q3_CopyAxis(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, mox::KxmElementOwner* pzOwner,
                mox::KxmAttribute** ppzNew)
{
    static const char* const acName = "q3_CopyAxis";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPYANN_EXCEPTION), [&] {
        if (pzAttr == nullptr || pzOwner == nullptr || (bTransform == 1 && adMatrix == nullptr))
            return ax_Fail(acName, 11, "NULL input");
        st_AxisData z;
        const int iRc = st_ReadAxis(acName, pzAttr, bTransform == 1, adMatrix, &z);
        if (iRc != 0)
            return iRc;
        const int* a = z.aiField;
        mox::KxmAttribute* pzNew = nullptr;
        // The arguments from a[0] to the last vector match those of ax_CreateAxis3 above; a change
        // to one call has to be made in the other, or the two forms produce different axes.
        if (q3_CreateAxis(pzOwner, a[0], z.iLayer, a[2], a[3], a[4], z.zColor, a[6], z.acName, z.adOrigin,
                          z.aadVector[0], z.aadVector[1], z.aadVector[2], &pzNew) != 0)
            return ax_Fail(acName, 15, "q3_CreateAxis");
        if (ppzNew != nullptr)
            *ppzNew = pzNew;
        return 0;
    });
}
