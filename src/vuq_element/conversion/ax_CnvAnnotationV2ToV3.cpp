/*
 * Converts legacy notes, datums, locators, spot welds, dimensions and GD&T frames into the newer
 * annotation objects, leaving the legacy attribute in place. Each converter checks type and
 * converted bit, reads the legacy data, creates the new annotation with its helpers (reference
 * plane, leader, text, value or cells), moves the related elements over and finally marks the
 * legacy attribute. New objects are registered in an st_MadeAnnotations, whose destructor deletes
 * them unless Keep was called, so marking has to be the last step that can fail. The public
 * functions at the end only wrap the converters in an exception guard.
 */
#include "vuq_element/conversion/ax_CnvAnnotationV2ToV3.h"

#include "vuq_element/annotation/KelAnnotation.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_GetDatumData.h"
#include "vuq_access/element_access/body_model/ax_GetDimensionData.h"
#include "vuq_access/element_access/body_model/ax_GetGDTData.h"
#include "vuq_access/element_access/body_model/ax_GetLocatorData.h"
#include "vuq_access/element_access/body_model/ax_GetSpotWeldData.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/qox3_interface/ax_CreateDimension.h"
#include "vuq_element/qox3_interface/ax_CreateGDTFrame.h"
#include "vuq_element/qox3_interface/ax_CreateSpotWeld.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/element_ops/properties/q3_AnnotationToolBox.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include "vecmath/hx_matrix.h"
#include "vecmath/hx_transform.h"
#include "vecmath/hx_vector.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Attribute types of the legacy elements. Each converter accepts exactly one of them, and
// st_CheckAttribute refuses the rest.
enum : int {
    AX_ATTR_NOTE = 6,
    AX_ATTR_DIMENSION = 7,
    AX_ATTR_GDT_FRAME = 8,
    AX_ATTR_DATUM = 10,
    AX_ATTR_SPOT_WELD = 21,
    AX_ATTR_LOCATOR = 35,
};

// ST_DATUM_FEATURE and ST_DATUM_FRAME are both 3 but belong to different scales: the first is
// compared with the legacy kind, the second is written to the new datum as its frame.
enum : int32_t {
    ST_COMPAT_CONVERTED = 4, // bit of "$ann/compat": the legacy attribute was converted
    ST_TERM_SYMBOL_ARROW = 1,
    ST_DATUM_FEATURE = 3, // legacy datum kinds
    ST_DATUM_TARGET = 4,
    ST_DATUM_FRAME = 3,
};

// Handed to each KXU_GUARD_RC as the code for exceptions. No step of the converters returns 99, so
// a caller can tell an exception from a failed step.
constexpr int ST_RC_EXCEPTION = 99;

// Below this length the plane's second axis N x D is taken as absent: a
// zero direction or a normal parallel to it spans no plane.
constexpr double ST_PLANE_AXIS_MIN = 1e-12;

// The legacy and the newer interface name the same attribute object by different pointer types.
// The two casts change only the static type, not the object.
_AX_ATTRIBUTE* AsAnn(AX_ELEMENT* pz)
{
    return reinterpret_cast<_AX_ATTRIBUTE*>(pz);
}

AX_ELEMENT* AsElement(_AX_ATTRIBUTE* pz)
{
    return reinterpret_cast<AX_ELEMENT*>(pz);
}

// The annotations one conversion made. Unless the conversion completes,
// they are deleted again (newest first) so that a failed run leaves
// nothing behind and the rerun, which still sees an unmarked attribute,
// does not create them twice.
class st_MadeAnnotations {
public:
    // Not copyable: two holders of the same list would delete the same annotations twice.
    st_MadeAnnotations() = default;
    st_MadeAnnotations(const st_MadeAnnotations&) = delete;
    st_MadeAnnotations& operator=(const st_MadeAnnotations&) = delete;
    ~st_MadeAnnotations()
    {
        if (m_bKeep)
            return;
        // Reverse order of creation, so a helper made later goes before the annotation it was made
        // for. A delete that fails does not stop the loop, and the remaining annotations still get
        // their turn.
        for (auto it = m_vpz.rbegin(); it != m_vpz.rend(); ++it) {
            // ax_delatr takes the address of an element pointer, so it gets a local copy and the
            // list entry stays as it is.
            AX_ELEMENT* pz = AsElement(*it);
            if (ax_delatr(&pz) != 0)
                ax_ErrorClear("st_MadeAnnotations", 1, "ax_delatr", __FILE__, __LINE__);
        }
    }
    // Call it directly after a successful creation, before the next step that can return. Anything
    // created but not added survives a failed conversion. Null is ignored, and the pointer is
    // handed back unchanged.
    _AX_ATTRIBUTE* Add(_AX_ATTRIBUTE* pz)
    {
        if (pz != nullptr)
            m_vpz.push_back(pz);
        return pz;
    }
    // Call only after st_UpdateCompatType has succeeded. Kept annotations beside an unmarked
    // attribute would be created a second time by the next run.
    void Keep() { m_bKeep = true; }

private:
    // Holds the pointers in order of creation, which the destructor relies on when it walks
    // backwards.
    std::vector<_AX_ATTRIBUTE*> m_vpz;
    bool m_bKeep = false;
};

// Key and text arrays of ax_GetAttributeAllProperty, released on every way out.
class st_Properties {
public:
    st_Properties() = default;
    st_Properties(const st_Properties&) = delete;
    st_Properties& operator=(const st_Properties&) = delete;
    ~st_Properties()
    {
        // Both arrays share the one count m_n, so it must not be changed between Read and
        // destruction.
        ax_FreePointerArray(m_n, reinterpret_cast<void***>(&m_ppKey));
        ax_FreePointerArray(m_n, reinterpret_cast<void***>(&m_ppText));
    }
    // Meant for one call per object: a second Read would overwrite the array pointers without
    // releasing the first arrays.
    int Read(AX_ELEMENT* pzAttr) { return ax_GetAttributeAllProperty(pzAttr, &m_n, &m_ppKey, &m_ppText); }
    // Gives 0 when either array is missing, so a loop up to Count may index both without testing
    // them.
    int Count() const { return m_ppKey != nullptr && m_ppText != nullptr ? m_n : 0; }
    // A null entry reads as an empty text, so the callers can hand the result straight to strcmp,
    // sscanf or a string.
    const char* Key(int i) const { return m_ppKey[i] != nullptr ? m_ppKey[i] : ""; }
    const char* Text(int i) const { return m_ppText[i] != nullptr ? m_ppText[i] : ""; }

private:
    int m_n = 0;
    char** m_ppKey = nullptr;
    char** m_ppText = nullptr;
};

// The related elements of the legacy attribute, released on every way out.
class st_RelatedElements {
public:
    st_RelatedElements() = default;
    st_RelatedElements(const st_RelatedElements&) = delete;
    st_RelatedElements& operator=(const st_RelatedElements&) = delete;
    ~st_RelatedElements()
    {
        // Only the two arrays are released. The related elements themselves belong to the model
        // and stay untouched.
        void* pv = m_pcType;
        ax_free(&pv);
        pv = m_ppz;
        ax_free(&pv);
    }
    int Read(AX_ELEMENT* pzAttr) { return ax_GetAttrRelatedElement(pzAttr, &m_n, &m_pcType, &m_ppz); }
    int Count() const { return m_ppz != nullptr ? m_n : 0; }
    // Points into this object's array, so it must be used while the object lives. The elements
    // keep the order in which they were read, and st_RelateElements depends on that order.
    AX_ELEMENT* const* Get() const { return m_ppz; }

private:
    int m_n = 0;
    char* m_pcType = nullptr;
    AX_ELEMENT** m_ppz = nullptr;
};

// Compares only the length of the prefix, so a key with anything appended still matches: "COLOR2"
// starts with "COLOR". Keys that must match exactly are compared with strcmp instead.
bool StartsWith(const char* ac, const char* acPrefix)
{
    return std::strncmp(ac, acPrefix, std::strlen(acPrefix)) == 0;
}

// Three reals; components that do not parse keep their value.
void ScanTriple(const char* ac, double* ad)
{
    // sscanf takes its decimal separator from the C locale, so the locale guard is built before
    // the parse and lives until the function returns.
    KxuAutoRestoreLocale zLocale;
    std::sscanf(ac, "%lf%lf%lf", &ad[0], &ad[1], &ad[2]);
}

bool ScanInt(const char* ac, int32_t* pi)
{
    KxuAutoRestoreLocale zLocale;
    // Parsed into a long to fit %ld and then narrowed. On failure *pi is not written, so the
    // default the caller put there stands; trailing text after the number is ignored.
    long l = 0;
    if (std::sscanf(ac, "%ld", &l) != 1)
        return false;
    *pi = static_cast<int32_t>(l);
    return true;
}

bool ScanReal(const char* ac, double* pd)
{
    KxuAutoRestoreLocale zLocale;
    // As with ScanInt, a text without a leading number leaves *pd alone and gives false.
    return std::sscanf(ac, "%lf", pd) == 1;
}

// The placement a legacy annotation may hold in its properties: position
// (POSI...), direction (DIRC...), normal (NORM...) and arrow position
// (ARWPOSI...), each with whether it was given.
struct st_Placement {
    // The flags tell a given zero vector from a missing one. The converters test the flags, not
    // the values.
    double adP[3] = {0.0, 0.0, 0.0};
    double adD[3] = {0.0, 0.0, 0.0};
    double adN[3] = {0.0, 0.0, 0.0};
    double adA[3] = {0.0, 0.0, 0.0};
    bool bP = false, bD = false, bN = false, bA = false;

    // False when the key is none of the placement's.
    bool Read(const char* acKey, const char* acText)
    {
        // Each row ties a key prefix to the array and the flag it fills, through pointers to
        // members. A further placement key needs only another row here and its two members.
        struct Key {
            const char* acPrefix;
            double (st_Placement::*pad)[3];
            bool st_Placement::*pb;
        };
        // The order of the rows does not matter: "ARWPOSI" contains "POSI" but does not begin with
        // it, so no key can match two rows.
        static const Key azKey[] = {{"POSI", &st_Placement::adP, &st_Placement::bP},
                                    {"DIRC", &st_Placement::adD, &st_Placement::bD},
                                    {"NORM", &st_Placement::adN, &st_Placement::bN},
                                    {"ARWPOSI", &st_Placement::adA, &st_Placement::bA}};
        for (const Key& k : azKey)
            if (StartsWith(acKey, k.acPrefix)) {
                // The flag records that the key was present. Components whose text does not parse
                // keep the value they had, 0 at first, and a repeated key overwrites the earlier
                // one.
                ScanTriple(acText, this->*k.pad);
                this->*k.pb = true;
                return true;
            }
        return false;
    }
    // Position, normal and direction: a reference plane can be made.
    bool HasPlane() const { return bP && bN && bD; }
};

// A legacy code looked up in a table of (legacy, new) pairs; a code the
// table does not hold gives the default.
template <typename T, size_t N>
T Lookup(const std::pair<int, T> (&azRow)[N], int iLegacy, T zDefault)
{
    // The first match wins, so a legacy code listed twice would give its first row. The default is
    // passed by value, which lets a string literal serve as a default of type const char*.
    for (const auto& z : azRow)
        if (z.first == iLegacy)
            return z.second;
    return zDefault;
}

using hx::Cross;

// Euclidean length of three reals, used to compare N x D with ST_PLANE_AXIS_MIN.
double Length(const double* a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

void Identity(double* adM)
{
    hxMtxUnt(4, adM);
}

// The legacy attribute was converted before: its compatibility type can be
// read, is present and has the converted bit.
bool st_IsConverted(AX_ELEMENT* pzAttr)
{
    // A failed read counts as not converted and lets the conversion start. If the read still fails
    // at the end, st_UpdateCompatType returns an error and the new annotations are deleted again.
    int32_t iCompat = 0;
    int32_t bFound = 0;
    if (q3_GetAnnQoxCompatType(AsAnn(pzAttr), &iCompat, &bFound) != 0)
        return false;
    // Only the one bit is tested, so other bits in the same value do not make an attribute count
    // as converted: 1 is unconverted, 5 is converted.
    return bFound != 0 && (iCompat & ST_COMPAT_CONVERTED) != 0;
}

int st_UpdateCompatType(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_UpdateCompatType";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] {
        int32_t iCompat = 0;
        int32_t bFound = 0;
        if (const int iRc = q3_GetAnnQoxCompatType(AsAnn(pzAttr), &iCompat, &bFound)) {
            ax_ErrorPush(acName, iRc, "q3_GetAnnQoxCompatType", __FILE__, __LINE__);
            return 10;
        }
        // Without a stored value the bits start from 0, so the result is exactly 4 whatever the
        // getter left in iCompat.
        if (bFound == 0)
            iCompat = 0;
        // The bit is added to the value read, not written over it: a stored 1 becomes 5, and a
        // stored 4 stays 4.
        if (const int iRc = q3_SetAnnQoxCompatType(AsAnn(pzAttr), iCompat | ST_COMPAT_CONVERTED)) {
            ax_ErrorPush(acName, iRc, "q3_SetAnnQoxCompatType", __FILE__, __LINE__);
            return 20;
        }
        return 0;
    });
}

// A reference plane (kind 1) with the origin and the two in-plane axes.
int st_CreateRefPlane(const char* acName, const double* adOrigin, const double* adU, const double* adV,
                      AX_ELEMENT* puOwner, _AX_ATTRIBUTE** ppzRefPlane, st_MadeAnnotations& zMade)
{
    // Kept local until the origin and both axes are set. The caller's pointer is written only on
    // full success and never refers to a half-filled plane.
    _AX_ATTRIBUTE* pzPlane = nullptr;
    if (const int iRc = q3_CreateAnnotation(KEL_AN_REF_PLANE, puOwner, &pzPlane)) {
        ax_ErrorPush(acName, iRc, "q3_CreateAnnotation", __FILE__, __LINE__);
        return 20;
    }
    // Registered before the first setter, so the failures with codes 30 to 50 also take the plane
    // away again.
    zMade.Add(pzPlane);
    if (const int iRc = q3_SetRefPlaneOrigin(pzPlane, adOrigin)) {
        ax_ErrorPush(acName, iRc, "q3_SetRefPlaneOrigin", __FILE__, __LINE__);
        return 30;
    }
    if (const int iRc = q3_SetRefPlaneU(pzPlane, adU)) {
        ax_ErrorPush(acName, iRc, "q3_SetRefPlaneU", __FILE__, __LINE__);
        return 40;
    }
    if (const int iRc = q3_SetRefPlaneV(pzPlane, adV)) {
        ax_ErrorPush(acName, iRc, "q3_SetRefPlaneV", __FILE__, __LINE__);
        return 50;
    }
    *ppzRefPlane = pzPlane;
    return 0;
}

int st_CreateRefPlaneWithoutInfo(AX_ELEMENT* puOwner, _AX_ATTRIBUTE** ppzRefPlane, st_MadeAnnotations& zMade)
{
    static const char* const acName = "st_CreateRefPlaneWithoutInfo";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] {
        // A missing owner or result pointer is an error of the caller and is thrown, not returned
        // as a step code. The guard around this lambda takes it.
        if (!(puOwner && ppzRefPlane))
            throw KxuRuntimeError("upOwner.pVoid && ppzRefPlane", __FILE__, __LINE__);
        // The default plane lies at the model origin with U along x and V along y.
        static const double adO[3] = {0.0, 0.0, 0.0};
        static const double adU[3] = {1.0, 0.0, 0.0};
        static const double adV[3] = {0.0, 1.0, 0.0};
        return st_CreateRefPlane(acName, adO, adU, adV, puOwner, ppzRefPlane, zMade);
    });
}

// The plane through P with U = D and V = N x D (not normalised). A zero
// direction or a normal parallel to it spans no plane: *pbMade stays 0 and
// the caller takes the default plane instead.
int st_CreaateRefPlaneFromNormDirc(const double* pdPosi, const double* pdNorm, const double* pdDirc,
                                   AX_ELEMENT* puOwner, _AX_ATTRIBUTE** ppzRefPlane, int* pbMade,
                                   st_MadeAnnotations& zMade)
{
    static const char* const acName = "st_CreaateRefPlaneFromNormDirc";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] {
        if (!(pdPosi && pdNorm && pdDirc && puOwner && ppzRefPlane))
            throw KxuRuntimeError("pdPosi && pdNorm && pdDirc && upOwner.pVoid && ppzRefPlane", __FILE__, __LINE__);
        *pbMade = 0;
        double adV[3];
        // With N = (0, 0, 1) and D = (2, 0, 0), V is (0, 2, 0): perpendicular to both and as long
        // as the inputs make it. U and V keep the lengths the legacy data gave them.
        Cross(pdNorm, pdDirc, adV);
        // Written as a negated "greater than" so that a NaN length also counts as no plane.
        // "Length <= limit" would be false for NaN and let it through.
        if (!(Length(adV) > ST_PLANE_AXIS_MIN))
            return 0;
        // Returning 0 with *pbMade still 0 means "no plane possible", which is not an error.
        // Callers must look at both values before they use the plane pointer.
        const int iRc = st_CreateRefPlane(acName, pdPosi, pdDirc, adV, puOwner, ppzRefPlane, zMade);
        if (iRc == 0)
            *pbMade = 1;
        return iRc;
    });
}

// The point as the column (x, y, z, 1) multiplied by the matrix.
int st_Project(const double* adM, const double* adP, double* adOut)
{
    // The fourth component 1 lets the translation part of the 4 x 4 matrix act on the point.
    const double adIn[4] = {adP[0], adP[1], adP[2], 1.0};
    // The product goes to a separate array, and only its first three components are copied out. On
    // failure adOut is left unwritten.
    double adR[4];
    if (hxMtxPrd(4, 4, 1, adM, adIn, adR) != 0)
        return 1;
    adOut[0] = adR[0];
    adOut[1] = adR[1];
    adOut[2] = adR[2];
    return 0;
}

// A legacy colour as red, green and blue in 0 .. 1; a negative id means
// "not set" and leaves the annotations without colour.
struct st_Color {
    bool bSet = false;
    double ad[3] = {0.0, 0.0, 0.0};
};

// Can be called repeatedly on one st_Color: the flag is cleared first, so a later negative id
// withdraws an earlier colour, and a failed lookup leaves it unset.
int st_ColorOfId(int32_t iColor, st_Color* pzColor)
{
    pzColor->bSet = false;
    if (iColor < 0)
        return 0;
    // ConvertIdToRgb fills whole numbers that are scaled by a hundredth: 100, 50, 0 becomes 1.0,
    // 0.5, 0.0.
    int aiRgb[3] = {-1, -1, -1};
    if (ConvertIdToRgb(iColor, aiRgb) != 0)
        return 1;
    for (int i = 0; i < 3; ++i)
        pzColor->ad[i] = aiRgb[i] / 100.0;
    pzColor->bSet = true;
    return 0;
}

int st_SetColor(_AX_ATTRIBUTE* pzAn, const st_Color& zColor)
{
    // An unset colour is success, not an error, so callers need no test of their own. The last
    // argument is fixed at 1.0.
    return zColor.bSet ? q3_SetAnnColor(pzAn, zColor.ad[0], zColor.ad[1], zColor.ad[2], 1.0) : 0;
}

// The reference plane of a legacy annotation that may know P, N and D, and
// the projection into it: the identity and the default plane when not.
int st_PlaneAndProjection(const char* acName, const st_Placement& zPlace, AX_ELEMENT* puOwner,
                          st_MadeAnnotations& zMade, _AX_ATTRIBUTE** ppzPlane, bool* pbProjected, double* adM,
                          int iRcPlane, int iRcDefault, int iRcProject)
{
    // Set before anything can return, so a caller that ends up on the default plane gets a matrix
    // that leaves its points unchanged.
    Identity(adM);
    *pbProjected = false;
    *ppzPlane = nullptr;
    // Three outcomes: a plane from the legacy data, a fall through to the default plane when data
    // is missing or N and D are parallel, and an error. Parallel vectors deliberately do not fail
    // the conversion.
    if (zPlace.HasPlane()) {
        int bMade = 0;
        if (const int iRc = st_CreaateRefPlaneFromNormDirc(zPlace.adP, zPlace.adN, zPlace.adD, puOwner, ppzPlane,
                                                           &bMade, zMade)) {
            ax_ErrorPush(acName, iRc, "st_CreateRefPlaneFromPosiNormDirc", __FILE__, __LINE__);
            return iRcPlane;
        }
        if (bMade) {
            // The matrix comes from the finished plane, so this has to follow its creation. It
            // overwrites the identity.
            if (const int iRc = st_ProjectPointsOntoRefPlane(*ppzPlane, adM)) {
                ax_ErrorPush(acName, iRc, "q3_GetProjectionMatrixOntoRefPlane", __FILE__, __LINE__);
                return iRcProject;
            }
            *pbProjected = true;
            return 0;
        }
    }
    // Reached without a full placement, or with one that spans no plane. On success *ppzPlane is
    // set either way, so callers can attach the plane without testing for null.
    if (const int iRc = st_CreateRefPlaneWithoutInfo(puOwner, ppzPlane, zMade)) {
        ax_ErrorPush(acName, iRc, "st_CreateRefPlaneWithoutInfo", __FILE__, __LINE__);
        return iRcDefault;
    }
    return 0;
}

// Related elements: with a leader the first goes to the leader and the
// rest to the main annotation; without one all go to the main annotation.
int st_RelateElements(const char* acName, AX_ELEMENT* pzAttr, _AX_ATTRIBUTE* pzLeader, _AX_ATTRIBUTE* pzMain,
                      int iRcList, int iRcLeader, int iRcMain)
{
    // Frees the element array when the function returns. The pointers handed to q3_SetAnnRelElem
    // below point into it and are valid only until then.
    st_RelatedElements zRel;
    if (const int iRc = zRel.Read(pzAttr)) {
        ax_ErrorPush(acName, iRc, "ax_GetAttrRelatedElement", __FILE__, __LINE__);
        return iRcList;
    }
    // Having no related elements is normal and ends the step with success, before the leader is
    // touched.
    const int n = zRel.Count();
    if (n == 0)
        return 0;
    // With elements a, b, c and a leader, the leader gets a and the main annotation gets b and c
    // (offset 1, count 2). Without a leader the offset stays 0 and the main annotation gets all
    // three.
    int iFirst = 0;
    if (pzLeader != nullptr) {
        if (const int iRc = q3_SetAnnRelElem(pzLeader, zRel.Get(), 1)) {
            ax_ErrorPush(acName, iRc, "q3_SetAnnRelElem", __FILE__, __LINE__);
            return iRcLeader;
        }
        iFirst = 1;
    }
    // False when a leader has already taken the only element. The main annotation is then not
    // called with an empty list.
    if (n > iFirst) {
        if (const int iRc = q3_SetAnnRelElem(pzMain, zRel.Get() + iFirst, n - iFirst)) {
            ax_ErrorPush(acName, iRc, "q3_SetAnnRelElem", __FILE__, __LINE__);
            return iRcMain;
        }
    }
    return 0;
}

// Steps 1 to 3 of every converter: 0 and *pbGo true when the attribute is
// of the type and not yet converted.
// The start every converter shares: the legacy attribute must be there
// (acNull: the broken precondition; null: a missing attribute reads as one
// whose type cannot be read) and of its type, and *pbGo tells whether it
// still waits for its conversion.
int st_CheckAttribute(const char* acName, AX_ELEMENT* pzAttr, const char* acNull, int iType, int iRcRead,
                      int iRcType, bool* pbGo)
{
    *pbGo = false;
    // A null attribute ends in one of two ways: with a text in acNull it is thrown and ends in the
    // guard of the public function, without one it is an ordinary return of iRcRead.
    if (pzAttr == nullptr) {
        if (acNull != nullptr)
            throw KxuRuntimeError(acNull, __FILE__, __LINE__);
        ax_ErrorPush(acName, 1, "ax_GetAttrType", __FILE__, __LINE__);
        return iRcRead;
    }
    int iActual = -1;
    if (const int iRc = ax_GetAttrType(pzAttr, &iActual)) {
        ax_ErrorPush(acName, iRc, "ax_GetAttrType", __FILE__, __LINE__);
        return iRcRead;
    }
    // A wrong type is an error, while an attribute already converted is success with *pbGo false.
    // Callers therefore have to test both the return code and the flag.
    if (iActual != iType) {
        ax_ErrorPush(acName, 1, "Invalid type", __FILE__, __LINE__);
        return iRcType;
    }
    *pbGo = !st_IsConverted(pzAttr);
    return 0;
}

// Runs one step once and, when it gives a nonzero code, records it and returns from the function
// it stands in, so the destructors there clean up. It needs a local acName. The do/while form
// makes it a single statement, usable as the body of an if without braces. Some step codes occur
// more than once in a converter; the recorded callee and line tell such steps apart.
#define ST_STEP(call, code, callee)                                                                                    \
    do {                                                                                                               \
        if (const int iStepRc = (call)) {                                                                              \
            ax_ErrorPush(acName, iStepRc, (callee), __FILE__, __LINE__);                                               \
            return (code);                                                                                             \
        }                                                                                                              \
    } while (0)

// The arrow head of a leader, then the reference plane and the projection
// into it, as the note and the locator make them.
int st_ArrowAndPlane(const char* acName, const st_Placement& zPlace, AX_ELEMENT* puOwner, st_MadeAnnotations& zMade,
                     _AX_ATTRIBUTE** ppzTerm, _AX_ATTRIBUTE** ppzPlane, bool* pbProjected, double* adM)
{
    // The symbol is created before the plane and is not attached here: the caller links it to its
    // leader later, and until then only zMade knows it.
    ST_STEP(q3_CreateAnnotation(KEL_AN_TERM_SYMBOL, puOwner, ppzTerm), 40, "q3_CreateAnnotation");
    zMade.Add(*ppzTerm);
    ST_STEP(q3_SetTermSymbolType(*ppzTerm, ST_TERM_SYMBOL_ARROW), 50, "q3_SetTermSymbolType");
    // The last three numbers are the codes for a failed plane from the legacy data, a failed
    // default plane and a failed projection, in that order.
    return st_PlaneAndProjection(acName, zPlace, puOwner, zMade, ppzPlane, pbProjected, adM, 60, 70, 90);
}

// ---- Note ----

int32_t NoteFrameOfLegacy(int32_t iLegacy)
{
    // Legacy frame 1 becomes 3 and 2 becomes 43. Any other code means no frame, 0.
    static const std::pair<int, int32_t> azRow[] = {{1, 3}, {2, 43}};
    return Lookup(azRow, iLegacy, 0);
}

// Gathers all properties first and creates objects only afterwards, so a property that cannot be
// used ends the conversion before anything exists. *ppzNote is written only when a new note was
// made, not for an attribute that was converted earlier or has no lines.
int st_CnvNote(AX_ELEMENT* pzNote, _AX_ATTRIBUTE** ppzNote)
{
    static const char* const acName = "ax_CnvAnnNoteV2ToV3";
    bool bGo = false;
    if (const int iRc = st_CheckAttribute(acName, pzNote, "pzNote", AX_ATTR_NOTE, 1, 2, &bGo); iRc != 0 || !bGo)
        return iRc;

    st_Properties zProps;
    ST_STEP(zProps.Read(pzNote), 10, "ax_GetAttributeAllProperty");
    std::vector<std::string> vLines;
    st_Placement zPlace;
    st_Color zColor;
    int32_t iFrame = 0;
    // The exact test for "NOTE" comes first and collects one text line per property, in stored
    // order. For the other keys the last occurrence decides, and keys that fit no branch are
    // skipped.
    for (int i = 0; i < zProps.Count(); ++i) {
        const char* acKey = zProps.Key(i);
        const char* acText = zProps.Text(i);
        if (std::strcmp(acKey, "NOTE") == 0) {
            vLines.emplace_back(acText);
        } else if (zPlace.Read(acKey, acText)) {
            // the placement
        } else if (StartsWith(acKey, "COLOR")) {
            // Starts at -1 so that a text without a number counts as "not set" in st_ColorOfId and
            // does not turn into colour 0.
            int32_t iColor = -1;
            ScanInt(acText, &iColor);
            ST_STEP(st_ColorOfId(iColor, &zColor), 20, "ConvertIdToRgb");
        } else if (std::strcmp(acKey, "TEXTFRAME") == 0) {
            int32_t iLegacy = 0;
            // A frame text that does not parse gives frame 0, and it also withdraws a frame read
            // from an earlier property.
            iFrame = ScanInt(acText, &iLegacy) ? NoteFrameOfLegacy(iLegacy) : 0;
        }
    }
    // A note attribute without lines holds part or element properties.
    if (vLines.empty())
        return 0;

    // Nothing has been created up to here, so the early return for a note without lines needs no
    // clean-up. Such an attribute is not marked either, and a later run looks at it again.
    AX_ELEMENT* puOwner = nullptr;
    ST_STEP(ax_GetAttrOwner(pzNote, nullptr, &puOwner), 30, "ax_GetAttrOwner");
    st_MadeAnnotations zMade;
    _AX_ATTRIBUTE* pzAn = nullptr;
    ST_STEP(q3_CreateAnnotation(KEL_AN_NOTE, puOwner, &pzAn), 32, "q3_CreateAnnotation");
    zMade.Add(pzAn);
    _AX_ATTRIBUTE* pzTerm = nullptr;
    _AX_ATTRIBUTE* pzPlane = nullptr;
    bool bProjected = false;
    // Left uninitialised on purpose: st_ArrowAndPlane fills it with the identity or the projection
    // before it is read.
    double adM[16];
    if (const int iRc = st_ArrowAndPlane(acName, zPlace, puOwner, zMade, &pzTerm, &pzPlane, &bProjected, adM))
        return iRc;

    // Lines are joined with a break between them and none at the end: "A" and "B" give "A\nB", and
    // a single line stays as it is.
    std::string strText;
    for (size_t i = 0; i < vLines.size(); ++i) {
        if (i > 0)
            strText += '\n';
        strText += vLines[i];
    }
    _AX_ATTRIBUTE* pzText = nullptr;
    ST_STEP(q3_CreateAnnotation(KEL_AN_TEXT, puOwner, &pzText), 100, "q3_CreateAnnotation");
    zMade.Add(pzText);
    ST_STEP(q3_SetTextString(pzText, strText.c_str()), 110, "q3_SetTextString");

    _AX_ATTRIBUTE* pzLeader = nullptr;
    // A leader with geometry needs both ends, position and arrow. The if branch makes a polyline
    // with the projected arrow as its only point, turns it into a leader by type and sets the
    // projected position as its anchor.
    if (zPlace.bP && zPlace.bA) {
        double adPP[3];
        double adPA[3];
        // The two results are joined by ||, so the recorded code is 1 whichever projection failed,
        // and the second is skipped after a failure of the first.
        ST_STEP(st_Project(adM, zPlace.adP, adPP) || st_Project(adM, zPlace.adA, adPA), 110, "hxMtxPrd");
        ST_STEP(q3_CreateAnnotation(KEL_AN_POLYLINE, puOwner, &pzLeader), 110, "q3_CreateAnnotation");
        zMade.Add(pzLeader);
        ST_STEP(q3_SetPolylinePoints(pzLeader, adPA, 3), 115, "q3_SetPolylinePoints");
        ST_STEP(q3_SetAnnType(pzLeader, KEL_AN_LEADER), 120, "q3_SetAnnType");
        ST_STEP(q3_SetLeaderAnchorPosition(pzLeader, adPP), 125, "q3_SetLeaderAnchorPosition");
    } else {
        // A leader without points is still created, because the arrow head, the related element,
        // the colour and q3_SetNoteLeader below all need a leader object.
        ST_STEP(q3_CreateAnnotation(KEL_AN_LEADER, puOwner, &pzLeader), 130, "q3_CreateAnnotation");
        zMade.Add(pzLeader);
    }
    ST_STEP(q3_SetLeaderTermSymbolHead(pzLeader, pzTerm), 140, "q3_SetLeaderTermSymbolHead");
    // pzLeader is set in both branches above, so the first related element goes to the leader and
    // the note gets the rest.
    if (const int iRc = st_RelateElements(acName, pzNote, pzLeader, pzAn, 150, 160, 170))
        return iRc;
    // The colour goes to each of the four visible parts separately. st_SetColor would skip an
    // unset colour anyway; the test only saves the calls.
    if (zColor.bSet) {
        ST_STEP(st_SetColor(pzTerm, zColor), 180, "q3_SetAnnColor");
        ST_STEP(st_SetColor(pzAn, zColor), 190, "q3_SetAnnColor");
        ST_STEP(st_SetColor(pzText, zColor), 200, "q3_SetAnnColor");
        ST_STEP(st_SetColor(pzLeader, zColor), 210, "q3_SetAnnColor");
    }
    // The offset is zero because a plane made from the legacy data already has the legacy position
    // as its origin. Adding the position here would count it twice.
    static const double adZero[3] = {0.0, 0.0, 0.0};
    ST_STEP(q3_SetAnnXYZ(pzAn, adZero), 215, "q3_SetAnnXYZ");
    ST_STEP(q3_SetAnnType(pzAn, KEL_AN_NOTE), 220, "q3_SetAnnType");
    ST_STEP(q3_SetAnnRefPlane(pzAn, pzPlane), 230, "q3_SetAnnRefPlane");
    ST_STEP(q3_SetNoteLabelText(pzAn, pzText), 240, "q3_SetNoteLabelText");
    ST_STEP(q3_SetNoteFrame(pzAn, iFrame), 245, "q3_SetNoteFrame");
    ST_STEP(q3_SetNoteLeader(pzAn, &pzLeader, 1), 250, "q3_SetNoteLeader");
    // The last step that can fail. If the mark cannot be set, everything made above is deleted and
    // the legacy note remains ready for another run.
    ST_STEP(st_UpdateCompatType(pzNote), 260, "st_UpdateCompatType");
    zMade.Keep();
    // Written only after Keep, so the caller cannot receive an annotation that the destructor is
    // about to delete.
    if (ppzNote != nullptr)
        *ppzNote = pzAn;
    return 0;
}

// ---- Datum ----

int st_CnvDatum(AX_ELEMENT* pzDatum)
{
    // Name used in the error records. It is that of the public function, so an entry shows the
    // call the user knows.
    static const char* const acName = "ax_CnvAnnDatumV2ToV3";
    bool bGo = false;
    if (const int iRc = st_CheckAttribute(acName, pzDatum, "pzDatum", AX_ATTR_DATUM, 1, 2, &bGo); iRc != 0 || !bGo)
        return iRc;

    st_Properties zProps;
    ST_STEP(zProps.Read(pzDatum), 10, "ax_GetAttributeAllProperty");
    st_Placement zPlace;
    // The value text of a target needs both a number of decimals and a diameter. The flags
    // remember whether each was read, since the defaults 1 and 1.0 are also possible values.
    bool bDecimal = false, bDiameter = false;
    int32_t iDecimal = 1;
    double dDiameter = 1.0;
    for (int i = 0; i < zProps.Count(); ++i) {
        const char* acKey = zProps.Key(i);
        const char* acText = zProps.Text(i);
        if (zPlace.Read(acKey, acText)) {
            // the placement
        } else if (std::strcmp(acKey, "FORMVAL") == 0) {
            // The scan stands on the left of || so that it runs for every such property. Once a
            // number was read, a later text without one changes neither value nor flag.
            bDecimal = ScanInt(acText, &iDecimal) || bDecimal;
        } else if (StartsWith(acKey, "DIAMETER")) {
            bDiameter = ScanReal(acText, &dDiameter) || bDiameter;
        }
    }

    AX_ELEMENT* puOwner = nullptr;
    ST_STEP(ax_GetAttrOwner(pzDatum, nullptr, &puOwner), 20, "ax_GetAttrOwner");
    int iKind = 0;
    int iValue = 0;
    int iColor = 0;
    // The kind decides whether there is anything to convert, so it is read before the first
    // annotation is created. An attribute skipped for its kind is not marked as converted.
    ST_STEP(ax_GetDatumFlag(pzDatum, &iKind, &iValue, &iColor), 30, "ax_GetDatumFlag");
    // Kinds 1 and 2 are datum references of a GD&T zone, converted with it.
    if (iKind != ST_DATUM_FEATURE && iKind != ST_DATUM_TARGET)
        return 0;
    st_Color zColor;
    ST_STEP(st_ColorOfId(iColor, &zColor), 40, "ConvertIdToRgb");
    char acLabel[81] = {0};
    ST_STEP(ax_GetDatumName(pzDatum, acLabel), 50, "ax_GetDatumName");

    st_MadeAnnotations zMade;
    _AX_ATTRIBUTE* pzAn = nullptr;
    ST_STEP(q3_CreateAnnotation(KEL_AN_DATUM, puOwner, &pzAn), 52, "q3_CreateAnnotation");
    zMade.Add(pzAn);
    _AX_ATTRIBUTE* pzPlane = nullptr;
    bool bProjected = false;
    double adM[16];
    // The order of the codes is plane, default plane, projection, so here 80 belongs to the
    // default plane and 70 to the projection.
    if (const int iRc = st_PlaneAndProjection(acName, zPlace, puOwner, zMade, &pzPlane, &bProjected, adM, 60, 80, 70))
        return iRc;
    ST_STEP(q3_SetAnnRefPlane(pzAn, pzPlane), 90, "q3_SetAnnRefPlane");

    _AX_ATTRIBUTE* pzLeader = nullptr;
    // Unlike a note, a datum gets a leader only when position and arrow are both known. Otherwise
    // pzLeader stays null and the related elements all go to the datum itself.
    if (zPlace.bP && zPlace.bA) {
        double adPA[3];
        ST_STEP(st_Project(adM, zPlace.adA, adPA), 110, "hxMtxPrd");
        // A two-point polyline from the origin of the plane to the arrow.
        const double adPts[6] = {0.0, 0.0, 0.0, adPA[0], adPA[1], adPA[2]};
        ST_STEP(q3_CreateLinearPolylineFromTwoPoints(adPts, adPts + 3, puOwner, &pzLeader), 120,
                "q3_CreateLinearPolylineFromTwoPoints");
        zMade.Add(pzLeader);
        ST_STEP(q3_SetAnnType(pzLeader, KEL_AN_LEADER), 130, "q3_SetAnnType");
    }
    // Only kinds 3 and 4 get this far, so the else branch is the datum target. The two use
    // separate setters for type, leader and label: a feature has one label, a target has a lower
    // and an upper text.
    if (iKind == ST_DATUM_FEATURE) {
        ST_STEP(q3_SetAnnType(pzAn, KEL_AN_DATUM), 140, "q3_SetAnnType");
        ST_STEP(q3_SetDatumFrame(pzAn, ST_DATUM_FRAME), 150, "q3_SetDatumFrame");
        ST_STEP(q3_SetDatumLabelString(pzAn, acLabel), 170, "q3_SetDatumLabelString");
        if (pzLeader != nullptr)
            ST_STEP(q3_SetDatumLeader(pzAn, &pzLeader, 1), 180, "q3_SetDatumLeader");
    } else {
        ST_STEP(q3_SetAnnType(pzAn, KEL_AN_DATUM_TARGET), 190, "q3_SetAnnType");
        ST_STEP(q3_SetDatumTargetType(pzAn, 0), 200, "q3_SetDatumTargetType");
        if (pzLeader != nullptr)
            ST_STEP(q3_SetDatumTargetLeader(pzAn, &pzLeader, 1), 210, "q3_SetDatumTargetLeader");
        ST_STEP(q3_SetDatumTargetLowerString(pzAn, acLabel), 220, "q3_SetDatumTargetLowerString");
        if (bDecimal && bDiameter) {
            // Keeps the precision within 0 to 6. The same number goes to the annotation and into
            // the printed text, so the two agree.
            const int32_t nDec = std::clamp<int32_t>(iDecimal, 0, 6);
            ST_STEP(q3_SetDatumTargetDecimal(pzAn, nDec), 224, "q3_SetDatumTargetDecimal");
            ST_STEP(q3_SetDatumTargetValue1(pzAn, dDiameter), 225, "q3_SetDatumTargetValue1");
            // Two passes: the marker and a fixed-point format of that many
            // decimals, then the diameter printed with it.
            char acFormat[64];
            char acUpper[512];
            {
                // Both prints run under the locale guard because the decimal separator of the
                // diameter depends on the locale.
                KxuAutoRestoreLocale zLocale;
                // With 2 decimals the format becomes "#{diameter}%.2lf", and a diameter of 12.5
                // then prints as "#{diameter}12.50". The doubled percent sign survives the first
                // pass as a single one. At 6 decimals even the largest double needs fewer than 350
                // characters, so acUpper holds it.
                std::snprintf(acFormat, sizeof acFormat, "#{diameter}%%.%ldlf", static_cast<long>(nDec));
                std::snprintf(acUpper, sizeof acUpper, acFormat, dDiameter);
            }
            ST_STEP(q3_SetDatumTargetUpperString(pzAn, acUpper), 226, "q3_SetDatumTargetUpperString");
        }
    }
    static const double adZero[3] = {0.0, 0.0, 0.0};
    ST_STEP(q3_SetAnnXYZ(pzAn, adZero), 230, "q3_SetAnnXYZ");
    ST_STEP(st_SetColor(pzAn, zColor), 240, "q3_SetAnnColor");
    // pzLeader may be null here, in which case the datum takes all related elements.
    if (const int iRc = st_RelateElements(acName, pzDatum, pzLeader, pzAn, 250, 260, 270))
        return iRc;
    ST_STEP(st_UpdateCompatType(pzDatum), 260, "st_UpdateCompatType");
    zMade.Keep();
    return 0;
}

// ---- Locator ----

const char* LocatorTypeText(int iCode)
{
    // Several codes share a text, for example 4 and 26 both give "CO", so a code cannot be
    // recovered from the new annotation. Codes without a row, such as 0, 20 or 30, give "?".
    static const std::pair<int, const char*> azRow[] = {
        {1, "E"},   {2, "e"},   {3, "EK"},  {4, "CO"},  {5, "CE"},  {11, "H"},  {12, "h"},  {13, "HK"},
        {14, "hk"}, {15, "CH"}, {16, "ch"}, {17, "AC"}, {18, "DL"}, {19, "BL"}, {21, "S"},  {22, "s"},
        {23, "SK"}, {24, "sk"}, {25, "CK"}, {26, "CO"}, {27, "J"},  {28, "CS"}, {29, "SL"}, {31, "H"},
        {32, "h"},  {33, "HK"}, {34, "hk"}, {35, "CH"}, {36, "AC"}, {37, "DL"}, {38, "BL"},
    };
    return Lookup(azRow, iCode, "?");
}

const char* LocatorReferenceText(int iCode)
{
    static const char* const aac[] = {"X", "Y", "Z", "XY", "XZ", "YZ", "XYZ"};
    // Codes count from 1 and the table from 0: code 4 gives entry 3, "XY". The range test keeps 0
    // and 8 from reading outside the table.
    return iCode >= 1 && iCode <= 7 ? aac[iCode - 1] : "?";
}

// Creates the annotation before it goes through the properties, because most of them are set on it
// directly. An unusable property therefore leads to a rollback here, unlike in the note, where
// nothing exists yet at that point.
int st_CnvLocator(AX_ELEMENT* pzLocator)
{
    static const char* const acName = "ax_CnvAnnLocatorV2ToV3";
    bool bGo = false;
    if (const int iRc = st_CheckAttribute(acName, pzLocator, "pzLocator", AX_ATTR_LOCATOR, 1, 2, &bGo);
        iRc != 0 || !bGo)
        return iRc;

    st_Properties zProps;
    ST_STEP(zProps.Read(pzLocator), 10, "ax_GetAttributeAllProperty");
    AX_ELEMENT* puOwner = nullptr;
    ST_STEP(ax_GetAttrOwner(pzLocator, nullptr, &puOwner), 30, "ax_GetAttrOwner");
    st_MadeAnnotations zMade;
    _AX_ATTRIBUTE* pzAn = nullptr;
    ST_STEP(q3_CreateAnnotation(KEL_AN_LOCATOR, puOwner, &pzAn), 32, "q3_CreateAnnotation");
    zMade.Add(pzAn);

    st_Placement zPlace;
    std::vector<std::string> vCoord;
    // Placement values and coordinate lines are only gathered here, since the plane and the leader
    // need them together later. The other known keys are written at once.
    for (int i = 0; i < zProps.Count(); ++i) {
        const char* acKey = zProps.Key(i);
        const char* acText = zProps.Text(i);
        if (std::strcmp(acKey, "NOTE") == 0) {
            ST_STEP(q3_SetLocatorNote(pzAn, acText), 320, "q3_SetLocatorNote");
        } else if (zPlace.Read(acKey, acText)) {
            // the placement
        } else if (StartsWith(acKey, "ID")) {
            ST_STEP(q3_SetAnnFeatureName(pzAn, acText), 200, "q3_SetAnnFeatureName");
        } else if (StartsWith(acKey, "COORD_ENT")) {
            vCoord.emplace_back(acText);
        } else if (StartsWith(acKey, "PART_NUMBER")) {
            ST_STEP(q3_SetLocatorPartNumber(pzAn, acText), 210, "q3_SetLocatorPartNumber");
        } else if (StartsWith(acKey, "HOTSPOT")) {
            double adHot[3] = {0.0, 0.0, 0.0};
            ScanTriple(acText, adHot);
            ST_STEP(q3_SetLocatorHotSpot(pzAn, adHot), 220, "q3_SetLocatorHotSpot");
        } else if (StartsWith(acKey, "FORMVAL")) {
            // A text without a number is written as 0 decimals; the datum, by contrast, treats
            // such a text as not given.
            int32_t iDecimal = 0;
            ScanInt(acText, &iDecimal);
            ST_STEP(q3_SetLocatorDecimal(pzAn, iDecimal), 230, "q3_SetLocatorDecimal");
        }
    }
    if (!vCoord.empty()) {
        std::string str;
        // Every entry ends with a line break, the last one too: "a" and "b" give "a\nb\n". This
        // differs from the note text, where breaks stand only between lines.
        for (const std::string& s : vCoord)
            str += s + '\n';
        ST_STEP(q3_SetLocatorCoordEntity(pzAn, str.c_str()), 240, "q3_SetLocatorCoordEntity");
    }
    int iSymbol = 0, iType = 0, iSub = 0, iLayer = 0, iVisible = 0, iPick = 0, iColor = 0, iRef = 0;
    // The braces set the flags to zero before the getter fills them.
    AX_LOCATOR_FLAGS zFlags{};
    ST_STEP(ax_GetLocatorData(pzLocator, &iSymbol, &iType, &iSub, &iLayer, &iVisible, &iPick, &iColor, &iRef, &zFlags),
            25, "ax_GetLocatorData");
    ST_STEP(q3_SetLocatorSymbolType(pzAn, iSymbol), 250, "q3_SetLocatorSymbolType");
    ST_STEP(q3_SetLocatorType(pzAn, LocatorTypeText(iType)), 260, "q3_SetLocatorType");
    ST_STEP(q3_SetLocatorSubType(pzAn, iSub), 265, "q3_SetLocatorSubType");
    ST_STEP(q3_SetAnnLayerNum(pzAn, iLayer), 270, "q3_SetAnnLayerNum");
    ST_STEP(q3_SetAnnVisibleFlag(pzAn, iVisible), 280, "q3_SetAnnVisibleFlag");
    ST_STEP(q3_SetAnnPickableFlag(pzAn, iPick), 290, "q3_SetAnnPickableFlag");
    st_Color zColor;
    // The colour is looked up here but applied only after the arrow head and the leader exist, so
    // that all three parts get it.
    ST_STEP(st_ColorOfId(iColor, &zColor), 300, "ConvertIdToRgb");
    ST_STEP(q3_SetLocatorReference(pzAn, LocatorReferenceText(iRef)), 310, "q3_SetLocatorReference");
    ST_STEP(q3_SetLocatorO(pzAn, zFlags.iO), 320, "q3_SetLocatorO");
    ST_STEP(q3_SetLocatorS(pzAn, zFlags.iS), 330, "q3_SetLocatorS");
    ST_STEP(q3_SetLocatorK(pzAn, zFlags.iK), 340, "q3_SetLocatorK");
    ST_STEP(q3_SetLocatorC(pzAn, zFlags.iC), 350, "q3_SetLocatorC");
    ST_STEP(q3_SetLocatorF(pzAn, zFlags.iF), 360, "q3_SetLocatorF");

    _AX_ATTRIBUTE* pzTerm = nullptr;
    _AX_ATTRIBUTE* pzPlane = nullptr;
    bool bProjected = false;
    double adM[16];
    // Returns with codes 40 to 90 of its own. The plane it delivers is attached near the end,
    // together with the leader.
    if (const int iRc = st_ArrowAndPlane(acName, zPlace, puOwner, zMade, &pzTerm, &pzPlane, &bProjected, adM))
        return iRc;
    _AX_ATTRIBUTE* pzLeader = nullptr;
    // With both points known, the leader is a straight polyline from the projected position to the
    // projected arrow, retyped as a leader. The array holds the two points one after the other, so
    // adPts + 3 is the second.
    if (zPlace.bP && zPlace.bA) {
        double adPP[3];
        double adPA[3];
        ST_STEP(st_Project(adM, zPlace.adP, adPP) || st_Project(adM, zPlace.adA, adPA), 110, "hxMtxPrd");
        const double adPts[6] = {adPP[0], adPP[1], adPP[2], adPA[0], adPA[1], adPA[2]};
        ST_STEP(q3_CreateLinearPolylineFromTwoPoints(adPts, adPts + 3, puOwner, &pzLeader), 110,
                "q3_CreateLinearPolylineFromTwoPoints");
        zMade.Add(pzLeader);
        ST_STEP(q3_SetAnnType(pzLeader, KEL_AN_LEADER), 120, "q3_SetAnnType");
    } else {
        // The empty leader is the carrier for the arrow head and the first related element when
        // there is no geometry to draw.
        ST_STEP(q3_CreateAnnotation(KEL_AN_LEADER, puOwner, &pzLeader), 130, "q3_CreateAnnotation");
        zMade.Add(pzLeader);
    }
    ST_STEP(q3_SetLeaderTermSymbolHead(pzLeader, pzTerm), 140, "q3_SetLeaderTermSymbolHead");
    if (const int iRc = st_RelateElements(acName, pzLocator, pzLeader, pzAn, 150, 160, 170))
        return iRc;
    // No test for a colour is needed: without one these three calls succeed and change nothing.
    ST_STEP(st_SetColor(pzTerm, zColor), 180, "q3_SetAnnColor");
    ST_STEP(st_SetColor(pzAn, zColor), 190, "q3_SetAnnColor");
    ST_STEP(st_SetColor(pzLeader, zColor), 210, "q3_SetAnnColor");
    static const double adZero[3] = {0.0, 0.0, 0.0};
    ST_STEP(q3_SetAnnXYZ(pzAn, adZero), 215, "q3_SetAnnXYZ");
    ST_STEP(q3_SetAnnRefPlane(pzAn, pzPlane), 230, "q3_SetAnnRefPlane");
    ST_STEP(q3_SetLocatorLeader(pzAn, &pzLeader, 1), 250, "q3_SetLocatorLeader");
    ST_STEP(st_UpdateCompatType(pzLocator), 260, "st_UpdateCompatType");
    zMade.Keep();
    return 0;
}

// ---- Spot weld ----

int32_t SpotWeldLineType(int iLegacy)
{
    // Code 1 and any unknown code give line type 1.
    static const std::pair<int, int32_t> azRow[] = {{2, 2}, {3, 7}, {4, 8}, {5, 9}};
    return Lookup(azRow, iLegacy, 1);
}

int32_t SpotWeldThickness(int iLegacy)
{
    // Code 2 has no row and takes the default 3, the same as unknown codes.
    static const std::pair<int, int32_t> azRow[] = {{1, 1}, {3, 6}, {4, 8}, {5, 10}, {6, 12}};
    return Lookup(azRow, iLegacy, 3);
}

// Works with the accessors made for welds, not with the general property list, and creates its
// objects under the owner taken from the attribute. It makes no leader and no arrow head, and a
// weld without usable placement gets no reference plane instead of the default one.
int st_CnvSpotWeld(AX_ELEMENT* pzWeld)
{
    static const char* const acName = "ax_CnvAnnSpotWeldV2ToV3";
    bool bGo = false;
    // The null text makes a missing attribute return 30; the other converters throw in that case.
    if (const int iRc = st_CheckAttribute(acName, pzWeld, nullptr, AX_ATTR_SPOT_WELD, 30, 40, &bGo); iRc != 0 || !bGo)
        return iRc;

    mox::KxmElementOwner* pzOwner3 = nullptr;
    ST_STEP(q3_GetAnnotationOwner(AsAnn(pzWeld), &pzOwner3), 10, "q3_GetAnnotationOwner");
    st_MadeAnnotations zMade;
    _AX_ATTRIBUTE* pzAn = nullptr;
    ST_STEP(q3_CreateAnnotation3(KEL_AN_SPOT_WELD, pzOwner3, &pzAn), 20, "q3_CreateAnnotation3");
    zMade.Add(pzAn);

    double adP[3] = {0.0, 0.0, 0.0};
    double adD[3] = {0.0, 0.0, 0.0};
    double adN[3] = {0.0, 0.0, 0.0};
    // The three reads build on each other: direction is asked for only with a position, normal
    // only with both. A flag whose read was skipped stays 0.
    int bP = 0, bD = 0, bN = 0;
    ST_STEP(ax_GetSpotWeldPosition(pzWeld, &bP, adP), 60, "ax_GetSpotWeldPosition");
    if (bP)
        ST_STEP(ax_GetSpotWeldDirection(pzWeld, &bD, adD), 70, "ax_GetSpotWeldDirection");
    if (bP && bD)
        ST_STEP(ax_GetSpotWeldNormal(pzWeld, &bN, adN), 80, "ax_GetSpotWeldNormal");
    // Stays zero unless all three vectors are there. The cross product is N x D, in the same order
    // as in st_CreaateRefPlaneFromNormDirc, because the reverse order would flip the V axis.
    double adV[3] = {0.0, 0.0, 0.0};
    if (bP && bD && bN)
        Cross(adN, adD, adV);
    // Without all three, or when N and D span no plane, the weld has no
    // reference plane.
    if (bP && bD && bN && Length(adV) > ST_PLANE_AXIS_MIN) {
        _AX_ATTRIBUTE* pzPlane = nullptr;
        ST_STEP(q3_CreateAnnotation3(KEL_AN_REF_PLANE, pzOwner3, &pzPlane), 100, "q3_CreateAnnotation3");
        // The plane is registered at once, so a failure of any later step, even one far below,
        // removes it together with the weld.
        zMade.Add(pzPlane);
        ST_STEP(q3_SetRefPlaneOrigin(pzPlane, adP), 110, "q3_SetRefPlaneOrigin");
        ST_STEP(q3_SetRefPlaneU(pzPlane, adD), 120, "q3_SetRefPlaneU");
        ST_STEP(q3_SetRefPlaneV(pzPlane, adV), 130, "q3_SetRefPlaneV");
        ST_STEP(q3_SetAnnRefPlane(pzAn, pzPlane), 14, "q3_SetAnnRefPlane");
        double adM[16];
        ST_STEP(st_ProjectPointsOntoRefPlane(pzPlane, adM), 150, "q3_GetProjectionMatrixOntoRefPlane");
    }
    int bName = 0;
    char acName81[81] = {0};
    ST_STEP(ax_GetSpotWeldName(pzWeld, &bName, acName81), 160, "ax_GetSpotWeldName");
    if (bName)
        ST_STEP(q3_SetAnnFeatureName(pzAn, acName81), 170, "q3_SetAnnFeatureName");
    int bDiameter = 0;
    double dDiameter = 0.0;
    ST_STEP(ax_GetSpotWeldDiameter(pzWeld, &bDiameter, &dDiameter), 180, "ax_GetSpotWeldDiameter");
    if (bDiameter) {
        ST_STEP(q3_SetSpotWeldDiameter(pzAn, dDiameter), 190, "q3_SetSpotWeldDiameter");
        // The symbol size is looked up only for a weld with a diameter, and it is set only when
        // its text starts with a number.
        int bSize = 0;
        char acSize[257] = {0};
        ST_STEP(ax_GetSpotWeldProperty(pzWeld, "SYM_SIZE", &bSize, acSize), 200, "ax_GetSpotWeldProperty");
        double dSize = 0.0;
        if (bSize && ScanReal(acSize, &dSize))
            ST_STEP(q3_SetSpotWeldSymbolSize(pzAn, dSize), 210, "q3_SetSpotWeldSymbolSize");
    }
    {
        // All "PROCESS" entries are joined, each followed by a line break. Without entries an
        // empty text is set.
        int n = 0;
        char** ppText = nullptr;
        ST_STEP(ax_GetAttributeOneProperty2(pzWeld, "PROCESS", 0, &n, &ppText), 220, "ax_GetAttributeOneProperty");
        std::string str;
        for (int i = 0; ppText != nullptr && i < n; ++i)
            str += std::string(ppText[i] != nullptr ? ppText[i] : "") + '\n';
        // Released as soon as the text is built, before the next step, whose failure would return
        // from the function.
        ax_FreePointerArray(n, reinterpret_cast<void***>(&ppText));
        ST_STEP(q3_SetSpotWeldProcess(pzAn, str.c_str()), 230, "q3_SetSpotWeldProcess");
    }
    int iLayer = 0, iVisible = 0, iPick = 0, iColor = 0;
    ST_STEP(ax_GetSpotWeldDispAttr(pzWeld, &iLayer, &iVisible, &iPick, &iColor), 240, "ax_GetSpotWeldDispAttr");
    ST_STEP(q3_SetAnnLayerNum(pzAn, iLayer), 250, "q3_SetAnnLayerNum");
    ST_STEP(q3_SetAnnVisibleFlag(pzAn, iVisible), 260, "q3_SetAnnVisibleFlag");
    ST_STEP(q3_SetAnnPickableFlag(pzAn, iPick), 270, "q3_SetAnnPickableFlag");
    st_Color zColor;
    ST_STEP(st_ColorOfId(iColor, &zColor), 280, "ConvertIdToRgb");
    ST_STEP(st_SetColor(pzAn, zColor), 290, "q3_SetAnnColor");
    int iLineType = 0, iThickness = 0;
    ST_STEP(ax_GetSpotWeldLineDispAttr(pzWeld, &iLineType, &iThickness), 300, "ax_GetSpotWeldLineDispAttr");
    ST_STEP(q3_SetAnnLineType(pzAn, SpotWeldLineType(iLineType)), 310, "q3_SetAnnLineType");
    ST_STEP(q3_SetAnnLineThicknessType(pzAn, SpotWeldThickness(iThickness)), 320, "q3_SetAnnLineThicknessType");
    // Starting values in case the getter leaves them alone: with -1 the critical value written
    // below becomes 0.
    int iSub = 1, iCritical = -1;
    ST_STEP(ax_GetSpotWeldSymbol(pzWeld, &iSub, &iCritical), 330, "ax_GetSpotWeldSymbol");
    ST_STEP(q3_SetSpotWeldSubType(pzAn, iSub), 340, "q3_SetSpotWeldSubType");
    // The new scale starts one higher: legacy -1 becomes 0, 0 becomes 1 and 1 becomes 2.
    ST_STEP(q3_SetSpotWeldCritical(pzAn, iCritical + 1), 350, "q3_SetSpotWeldCritical");
    // A weld has no leader, so null is passed, the leader code is never returned, and all related
    // elements go to the weld.
    if (const int iRc = st_RelateElements(acName, pzWeld, nullptr, pzAn, 360, 360, 370))
        return iRc;
    ST_STEP(st_UpdateCompatType(pzWeld), 380, "st_UpdateCompatType");
    zMade.Keep();
    return 0;
}

// ---- Dimension ----

int32_t DimensionTypeOfLegacy(int iLegacy)
{
    // An unknown legacy type gives 0 and does not stop the conversion.
    static const std::pair<int, int32_t> azRow[] = {{1, 3}, {2, 5}, {3, 6}, {4, 10}, {5, 18}};
    return Lookup(azRow, iLegacy, 0);
}

// Takes the kinds of the right and left witness, entries 0 and 1 of the record. Only the four
// pairs of 1 and 2 have their own result; a kind of 0 or anything else on either side gives 1.
int32_t ReversalType(int iRight, int iLeft)
{
    if (iRight == 2 && iLeft == 1)
        return 2;
    if (iRight == 1 && iLeft == 2)
        return 3;
    if (iRight == 1 && iLeft == 1)
        return 4;
    if (iRight == 2 && iLeft == 2)
        return 5;
    return 1;
}

// The witness records of the dimension, released on every way out.
struct st_Witnesses {
    // Number of witnesses. As the converter reads them, pdBase and pdDir hold three reals per
    // witness and the other arrays one value each.
    int n = 0;
    double* pdBase = nullptr;
    double* pdDir = nullptr;
    double* pdLength = nullptr;
    double* pdGap = nullptr;
    int* piKind = nullptr;
    int* piStyle = nullptr;
    st_Witnesses() = default;
    st_Witnesses(const st_Witnesses&) = delete;
    st_Witnesses& operator=(const st_Witnesses&) = delete;
    ~st_Witnesses()
    {
        // The pointers have different types, so each is cast to void* to form one list. The loop
        // variable is a copy whose address ax_free can take; the members are not reset.
        for (void* pv : {static_cast<void*>(pdBase), static_cast<void*>(pdDir), static_cast<void*>(pdLength),
                         static_cast<void*>(pdGap), static_cast<void*>(piKind), static_cast<void*>(piStyle)})
            ax_free(&pv);
    }
};

// A block of ax_calloc, released on every way out.
template <class T>
struct st_Block {
    T* p = nullptr;
    st_Block() = default;
    st_Block(const st_Block&) = delete;
    st_Block& operator=(const st_Block&) = delete;
    ~st_Block()
    {
        // ax_free wants the address of a void pointer, which a T* member is not, hence the local
        // copy.
        void* pv = p;
        ax_free(&pv);
    }
};

// Builds two linked annotations: the dimension and a structured value that carries number,
// tolerance, prefix, suffix and texts. Fields the legacy attribute does not have are left unset in
// most cases, so the accessors' presence flags matter as much as their values. *ppzDimension is
// written only when a new dimension was made.
int st_CnvDimension(AX_ELEMENT* pzDim, _AX_ATTRIBUTE** ppzDimension)
{
    static const char* const acName = "ax_CnvAnnDimensionV2ToV3";
    bool bGo = false;
    if (const int iRc = st_CheckAttribute(acName, pzDim, "pzDimension", AX_ATTR_DIMENSION, 10, 20, &bGo);
        iRc != 0 || !bGo)
        return iRc;

    mox::KxmElementOwner* pzOwner3 = nullptr;
    ST_STEP(q3_GetAnnotationOwner(AsAnn(pzDim), &pzOwner3), 40, "q3_GetAnnotationOwner");
    st_MadeAnnotations zMade;
    _AX_ATTRIBUTE* pzAn = nullptr;
    ST_STEP(q3_CreateAnnotation3(KEL_AN_DIMENSION, pzOwner3, &pzAn), 50, "q3_CreateAnnotation3");
    zMade.Add(pzAn);
    // Filled before it is attached to the dimension. Until then only zMade knows it, so it has to
    // be registered straight after creation.
    _AX_ATTRIBUTE* pzVal = nullptr;
    ST_STEP(q3_CreateAnnotation3(KEL_AN_STRUCTURED_VALUE, pzOwner3, &pzVal), 300, "q3_CreateAnnotation3");
    zMade.Add(pzVal);

    int bMinMax = 0, bTolDecimal = 0, iTolDecimal = 0;
    double adTol[2] = {0.0, 0.0};
    ST_STEP(ax_GetDimensionTolerance(pzDim, &bMinMax, &bTolDecimal, adTol, &iTolDecimal), 310,
            "ax_GetDimensionTolerance");
    // Entry 0 of adTol is the lower limit and entry 1 the upper.
    if (bMinMax) {
        ST_STEP(q3_SetStructuredValueToleranceLower(pzVal, adTol[0]), 320, "q3_SetStructuredValueToleranceLower");
        ST_STEP(q3_SetStructuredValueToleranceUpper(pzVal, adTol[1]), 330, "q3_SetStructuredValueToleranceUpper");
    }
    if (bTolDecimal)
        ST_STEP(q3_SetStructuredValueToleranceDecimal(pzVal, iTolDecimal), 340,
                "q3_SetStructuredValueToleranceDecimal");
    int iTolRep = -1;
    ST_STEP(ax_GetDimensionFlag(pzDim, AX_DIMFLAG_TOLERANCE, &iTolRep), 341, "ax_GetDimensionFlag");
    // Only the representations 0, 1 and 2 are passed on; -1 or anything else leaves the value
    // without one. The return code names the representation too: 1 fails with 343. The variable is
    // needed again below for the plus/minus text.
    if (iTolRep >= 0 && iTolRep <= 2)
        ST_STEP(q3_SetStructuredValueToleranceRep(pzVal, iTolRep), 342 + iTolRep, "q3_SetStructuredValueToleranceRep");

    char acPrefix[81] = {0}, acSuffix[81] = {0};
    int bPrefix = 0, bSuffix = 0;
    ST_STEP(ax_GetDimensionPrePostfix(pzDim, &bPrefix, &bSuffix, acPrefix, acSuffix), 350, "ax_GetDimensionPrePostfix");
    if (bPrefix)
        ST_STEP(q3_SetStructuredValuePrefix(pzVal, acPrefix), 360, "q3_SetStructuredValuePrefix");
    if (bSuffix)
        ST_STEP(q3_SetStructuredValueSuffix(pzVal, acSuffix), 370, "q3_SetStructuredValueSuffix");
    char acValue[81] = {0};
    int bValue = 0;
    ST_STEP(ax_GetDimensionValueStr(pzDim, &bValue, acValue), 380, "ax_GetDimensionValueStr");
    if (bValue)
        ST_STEP(q3_SetStructuredValueValueAsString(pzVal, acValue), 390, "q3_SetStructuredValueValueAsString");
    char acMin[81] = {0}, acMax[81] = {0};
    int bMin = 0, bMax = 0;
    ST_STEP(ax_GetDimensionMinMaxToleStr(pzDim, &bMin, &bMax, acMin, acMax), 400, "ax_GetDimensionMinMaxToleStr");
    // The tolerance texts are stored beside the numeric limits and do not replace them.
    if (bMin)
        ST_STEP(q3_SetStructuredValueToleranceLowerAsString(pzVal, acMin), 420,
                "q3_SetStructuredValueToleranceLowerAsString");
    if (bMax)
        ST_STEP(q3_SetStructuredValueToleranceUpperAsString(pzVal, acMax), 440,
                "q3_SetStructuredValueToleranceUpperAsString");
    // The plus/minus text is only a fallback for a dimension with neither a lower nor an upper
    // text. With representation 1 it is stored once as a plus/minus text; with any other the same
    // text is written as both lower and upper.
    if (!bMin && !bMax) {
        char acPM[81] = {0};
        int bPM = 0;
        ST_STEP(ax_GetDimensionPMToleStr(pzDim, &bPM, acPM), 450, "ax_GetDimensionPMToleStr");
        if (bPM && iTolRep == 1) {
            ST_STEP(q3_SetStructuredValueTolerancePlusMinusAsString(pzVal, acPM), 455,
                    "q3_SetStructuredValueTolerancePlusMinusAsString");
        } else if (bPM) {
            ST_STEP(q3_SetStructuredValueToleranceLowerAsString(pzVal, acPM), 460,
                    "q3_SetStructuredValueToleranceLowerAsString");
            ST_STEP(q3_SetStructuredValueToleranceUpperAsString(pzVal, acPM), 470,
                    "q3_SetStructuredValueToleranceUpperAsString");
        }
    }
    {
        int nSymbol = 0;
        // The blocks are filled through their p members and freed when this scope ends, also when
        // a step returns early.
        st_Block<int> zFirst, zSecond;
        ST_STEP(ax_GetDimensionSymbol(pzDim, &nSymbol, &zFirst.p, &zSecond.p), 480, "ax_GetDimensionSymbol");
        int32_t iSymbolType = -1;
        // The last known symbol wins: the codes 1, 2 give 14, and 2, 1 give 41. Unknown codes are
        // passed over and do not undo an earlier match.
        for (int i = 0; zFirst.p != nullptr && i < nSymbol; ++i) {
            if (zFirst.p[i] == 1)
                iSymbolType = 41;
            else if (zFirst.p[i] == 2)
                iSymbolType = 14;
        }
        // Still -1 when no known symbol was found, and then no symbol type is set.
        if (iSymbolType >= 0)
            ST_STEP(q3_SetStructuredValueSymbolType(pzVal, iSymbolType), 490, "q3_SetStructuredValueSymbolType");
    }
    static const double adZero[3] = {0.0, 0.0, 0.0};
    ST_STEP(q3_SetAnnXYZ(pzVal, adZero), 492, "q3_SetAnnXYZ");

    double adM[16];
    // Without a "TXTPLANE" property the matrix stays the identity, and the witness points further
    // down are written in the coordinates they were read in.
    Identity(adM);
    {
        int nPlane = 0;
        char** ppPlane = nullptr;
        ST_STEP(ax_GetAttributeOneProperty(pzDim, "TXTPLANE", &nPlane, &ppPlane), 495, "ax_GetAttributeOneProperty");
        // Several steps in this block can return, so the array is freed by a destructor. The
        // struct holds references and therefore sees the variables as they are when the scope
        // ends.
        struct st_Free {
            int& n;
            char**& pp;
            ~st_Free() { ax_FreePointerArray(n, reinterpret_cast<void***>(&pp)); }
        } zFree{nPlane, ppPlane};
        if (nPlane > 0 && ppPlane != nullptr && ppPlane[0] != nullptr) {
            // The text holds six reals: the first three are the U axis, the last three the V axis.
            // Missing numbers stay 0. Only the first entry of the property is used.
            double adUV[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
            {
                KxuAutoRestoreLocale zLocale;
                std::sscanf(ppPlane[0], "%lf%lf%lf%lf%lf%lf", &adUV[0], &adUV[1], &adUV[2], &adUV[3], &adUV[4],
                            &adUV[5]);
            }
            int bFlag = 0, bPosition = 0, iFlag = 0;
            // The origin comes from the dimension's own position, as the property holds only the
            // axes.
            double adO[3] = {0.0, 0.0, 0.0};
            ST_STEP(ax_GetDimensionPosition(pzDim, &bFlag, &bPosition, &iFlag, adO), 4950, "ax_GetDimensionPosition");
            _AX_ATTRIBUTE* pzPlane = nullptr;
            ST_STEP(q3_CreateAnnotation3(KEL_AN_REF_PLANE, pzOwner3, &pzPlane), 4950, "q3_CreateAnnotation3");
            zMade.Add(pzPlane);
            ST_STEP(q3_SetRefPlaneOrigin(pzPlane, adO), 4951, "q3_SetRefPlaneOrigin");
            ST_STEP(q3_SetRefPlaneU(pzPlane, adUV), 4952, "q3_SetRefPlaneU");
            ST_STEP(q3_SetRefPlaneV(pzPlane, adUV + 3), 4952, "q3_SetRefPlaneV");
            ST_STEP(q3_SetAnnRefPlane(pzAn, pzPlane), 4953, "q3_SetAnnRefPlane");
            // Replaces the identity. The witness points below are projected with this matrix, so
            // this block has to run before the witnesses are made.
            ST_STEP(st_ProjectPointsOntoRefPlane(pzPlane, adM), 4954, "q3_GetProjectionMatrixOntoRefPlane");
        }
    }
    double dValue = 0.0;
    ST_STEP(ax_GetDimensionData(pzDim, &dValue), 500, "ax_GetDimensionValue");
    ST_STEP(q3_SetStructuredValueValue(pzVal, dValue), 510, "q3_SetStructuredValueValue");
    int bDecimal = 0, iDecimal = -1;
    ST_STEP(ax_GetDimensionFormatVal(pzDim, &bDecimal, &iDecimal), 520, "ax_GetDimensionFormatVal");
    // Without a decimal count the value is left with no setting, not with -1.
    if (bDecimal)
        ST_STEP(q3_SetStructuredValueDecimal(pzVal, iDecimal), 530, "q3_SetStructuredValueDecimal");
    // Links the finished value to the dimension.
    ST_STEP(q3_SetDimensionStructuredValue(pzAn, pzVal), 560, "q3_SetDimensionStructuredValue");
    char acDimName[81] = {0};
    int bName = 0;
    ST_STEP(ax_GetDimensionName(pzDim, &bName, acDimName), 570, "ax_GetDimensionName");
    if (bName)
        ST_STEP(q3_SetAnnFeatureName(pzAn, acDimName), 580, "q3_SetAnnFeatureName");
    {
        char acCenter[257] = {0};
        int bCenter = 0;
        ST_STEP(ax_GetAttributeOnePropertyValue(pzDim, "CIRCLE_CENTER", sizeof acCenter, &bCenter, acCenter), 590,
                "ax_GetAttributeOnePropertyValue");
        if (bCenter) {
            // Numbers missing from the text leave their coordinate at 0.
            double adC[3] = {0.0, 0.0, 0.0};
            ScanTriple(acCenter, adC);
            ST_STEP(q3_SetDimensionCircleCenter(pzAn, adC), 600, "q3_SetDimensionCircleCenter");
        }
    }
    int iLayer = 0, iVisible = 0, iPick = 0, iColor = 0, iType = 0;
    ST_STEP(ax_GetDimensionFlag(pzDim, AX_DIMFLAG_LAYER, &iLayer), 610, "ax_GetDimensionFlag");
    ST_STEP(q3_SetAnnLayerNum(pzAn, iLayer), 620, "q3_SetAnnLayerNum");
    ST_STEP(ax_GetDimensionFlag(pzDim, AX_DIMFLAG_VISIBLE, &iVisible), 630, "ax_GetDimensionFlag");
    ST_STEP(q3_SetAnnVisibleFlag(pzAn, iVisible), 640, "q3_SetAnnVisibleFlag");
    ST_STEP(ax_GetDimensionFlag(pzDim, AX_DIMFLAG_PICKABLE, &iPick), 650, "ax_GetDimensionFlag");
    ST_STEP(q3_SetAnnPickableFlag(pzAn, iPick), 670, "q3_SetAnnPickableFlag");
    ST_STEP(ax_GetDimensionFlag(pzDim, AX_DIMFLAG_COLOR, &iColor), 680, "ax_GetDimensionFlag");
    st_Color zColor;
    ST_STEP(st_ColorOfId(iColor, &zColor), 690, "ConvertIdToRgb");
    ST_STEP(st_SetColor(pzAn, zColor), 4111, "q3_SetAnnColor");
    ST_STEP(ax_GetDimensionFlag(pzDim, AX_DIMFLAG_TYPE, &iType), 700, "ax_GetDimensionFlag");
    ST_STEP(q3_SetDimensionType(pzAn, DimensionTypeOfLegacy(iType)), 710, "q3_SetDimensionType");
    {
        char acTerm[257] = {0};
        int bTerm = 0;
        ST_STEP(ax_GetAttributeOnePropertyValue(pzDim, "TERM", sizeof acTerm, &bTerm, acTerm), 414,
                "ax_GetAttributeOnePropertyValue");
        if (bTerm) {
            // Two reals, lower first and then upper. One that is missing is written as 0, since
            // the setters run whenever the property exists.
            double ad[2] = {0.0, 0.0};
            {
                KxuAutoRestoreLocale zLocale;
                std::sscanf(acTerm, "%lf%lf", &ad[0], &ad[1]);
            }
            ST_STEP(q3_SetDimensionDimCrvTermLower(pzAn, ad[0]), 720, "q3_SetDimensionDimCrvTermLower");
            ST_STEP(q3_SetDimensionDimCrvTermUpper(pzAn, ad[1]), 730, "q3_SetDimensionDimCrvTermUpper");
        }
    }
    st_Witnesses zW;
    ST_STEP(
        ax_GetDimensionWitness(pzDim, &zW.n, &zW.pdBase, &zW.pdDir, &zW.pdLength, &zW.pdGap, &zW.piKind, &zW.piStyle),
        740, "ax_GetDimensionWitness");
    // Witnesses are made only for a complete record of exactly two. With any other count, or an
    // array missing, the dimension is kept without witnesses and without a reversal type.
    if (zW.n == 2 && zW.pdBase && zW.pdDir && zW.pdLength && zW.pdGap && zW.piKind && zW.piStyle) {
        // Index 0 is the right side and index 1 the left; each choice between an R and an L setter
        // below follows this.
        for (int i = 0; i < 2; ++i) {
            // A side gets a symbol only for a kind above 0: symbol 2 when its style is nonzero,
            // otherwise 1.
            if (zW.piKind[i] > 0)
                ST_STEP((i == 0 ? q3_SetDimensionDimCrvSymbolR
                                : q3_SetDimensionDimCrvSymbolL)(pzAn, zW.piStyle[i] != 0 ? 2 : 1),
                        840, "i==0 ? q3_SetDimensionDimCrvSymbolR : q3_SetDimensionDimCrvSymbolL");
            // Three reals per witness, so witness 1 starts at offset 3.
            const double* adB = zW.pdBase + 3 * i;
            const double* adW = zW.pdDir + 3 * i;
            const double dL = zW.pdLength[i];
            // A zero direction has no end point beyond the base: the
            // witness collapses onto B instead of dividing by zero.
            double adE[3] = {adB[0], adB[1], adB[2]};
            double adUnit[3] = {0.0, 0.0, 0.0};
            // The end point lies the given length along the unit direction: base (1, 0, 0),
            // direction (0, 2, 0) and length 5 give (1, 5, 0). The length of the direction vector
            // itself does not count.
            if (hxVecNrm(HX_TOL_FLOOR, adW, adUnit) > HX_TOL_FLOOR)
                for (int k = 0; k < 3; ++k)
                    adE[k] = adB[k] + dL * adUnit[k];
            double adPE[3], adPB[3];
            ST_STEP(st_Project(adM, adE, adPE), 800, "hxMtxPrd");
            ST_STEP(st_Project(adM, adB, adPB), 790, "hxMtxPrd");
            _AX_ATTRIBUTE* pzWitness = nullptr;
            ST_STEP(q3_CreateAnnotation3(KEL_AN_WITNESS, pzOwner3, &pzWitness), 820, "q3_CreateAnnotation3");
            zMade.Add(pzWitness);
            // The end point comes first and the base second, six reals in all.
            const double adPts[6] = {adPE[0], adPE[1], adPE[2], adPB[0], adPB[1], adPB[2]};
            ST_STEP(q3_SetWitnessPoints(pzWitness, adPts, 6), 830, "q3_SetWitnessPoints");
            // The overrun is the length without the gap: 10 with a gap of 1.5 gives 8.5. A length
            // of practically zero sets no overrun, while a negative one does, since the test uses
            // the absolute value.
            if (std::fabs(dL) > 1e-12)
                ST_STEP(
                    (0 == i ? q3_SetDimensionDimCrvOverrunR : q3_SetDimensionDimCrvOverrunL)(pzAn, dL - zW.pdGap[i]),
                    875, "0 == i ? q3_SetDimensionDimCrvOverrunR : q3_SetDimensionDimCrvOverrunL");
            ST_STEP((0 == i ? q3_SetDimensionWitnessR : q3_SetDimensionWitnessL)(pzAn, pzWitness), 880,
                    "0 == i ? q3_SetDimensionWitnessR : q3_SetDimensionWitnessL");
        }
        // Needs the kinds of both sides, so it follows the loop.
        ST_STEP(q3_SetDimensionDimCrvReversalType(pzAn, ReversalType(zW.piKind[0], zW.piKind[1])), 885,
                "q3_SetDimensionDimCrvReversalType");
    }
    // No leader is passed, so the dimension itself takes all related elements.
    if (const int iRc = st_RelateElements(acName, pzDim, nullptr, pzAn, 890, 890, 990))
        return iRc;
    ST_STEP(st_UpdateCompatType(pzDim), 1000, "st_UpdateCompatType");
    zMade.Keep();
    if (ppzDimension != nullptr)
        *ppzDimension = pzAn;
    return 0;
}

// ---- GD&T frame ----

int32_t GdtModifierOfLegacy(int iLegacy)
{
    // Codes 1 to 3 carry over unchanged, and anything else means no modifier.
    return iLegacy >= 1 && iLegacy <= 3 ? iLegacy : 0;
}

// The attribute array of a legacy accessor, released on every way out.
struct st_AttrArray {
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    st_AttrArray() = default;
    st_AttrArray(const st_AttrArray&) = delete;
    st_AttrArray& operator=(const st_AttrArray&) = delete;
    ~st_AttrArray()
    {
        // Frees the array only; the zones or datums it lists remain with the legacy frame.
        void* pv = ppz;
        ax_free(&pv);
    }
    int Count() const { return ppz != nullptr ? n : 0; }
};

// A text handed out by an annotation getter, released on every way out.
struct st_Text {
    // The getters allocate the text and the holder releases it. Copying is disabled because two
    // holders would free it twice.
    char* pc = nullptr;
    int32_t n = 0;
    st_Text() = default;
    st_Text(const st_Text&) = delete;
    st_Text& operator=(const st_Text&) = delete;
    ~st_Text()
    {
        void* pv = pc;
        ax_free(&pv);
    }
};

// Writes one legacy tolerance zone into row iRow of the GD&T annotation: value, modifier, prefix,
// suffix, decimals and datum references. The datums and cells it creates go into the caller's
// zMade, so a failure in a later zone removes those of the earlier zones too.
int st_SetGdtZoneInfo(_AX_ATTRIBUTE* pzAn, int32_t iRow, AX_ELEMENT* pzZone, st_MadeAnnotations& zMade)
{
    static const char* const acName = "st_SetGdtZoneInfo";
    double dValue = 0.0;
    int iModifier = 0;
    ST_STEP(ax_GetGDTZoneData(pzZone, &dValue, &iModifier), 10, "ax_GetGDTZoneData");
    ST_STEP(q3_SetGdtValue(pzAn, dValue, iRow), 20, "q3_SetGdtValue");
    ST_STEP(q3_SetGdtConditionalModifier(pzAn, GdtModifierOfLegacy(iModifier), iRow), 30,
            "q3_SetGdtConditionalModifier");
    // One buffer serves all the properties below. Each text is therefore used before the next is
    // read, and bFound is valid only until the next call.
    char acBuf[81] = {0};
    int bFound = 0;
    ST_STEP(ax_GetAttributeOnePropertyValue(pzZone, "PREFIX", sizeof acBuf, &bFound, acBuf), 30,
            "ax_GetAttributeOnePropertyValue");
    if (bFound)
        ST_STEP(q3_SetGdtPrefix(pzAn, acBuf, iRow), 40, "q3_SetGdtPrefix");
    ST_STEP(ax_GetAttributeOnePropertyValue(pzZone, "POSTFIX", sizeof acBuf, &bFound, acBuf), 50,
            "ax_GetAttributeOnePropertyValue");
    if (bFound)
        ST_STEP(q3_SetGdtSuffix(pzAn, acBuf, iRow), 60, "q3_SetGdtSuffix");
    ST_STEP(ax_GetAttributeOnePropertyValue(pzZone, "SYMBOL", sizeof acBuf, &bFound, acBuf), 80,
            "ax_GetAttributeOnePropertyValue");
    if (bFound) {
        // The text holds two whole numbers, and only the second selects a marker. If either is
        // missing the code becomes 0, which no marker has.
        long lFirst = 0, lCode = 0;
        {
            KxuAutoRestoreLocale zLocale;
            if (std::sscanf(acBuf, "%ld%ld", &lFirst, &lCode) != 2)
                lCode = 0;
        }
        // Describes where a marker goes and which codes its two steps return. bPrefix picks both
        // the pair of accessors and the side on which the text is joined.
        struct Marker {
            long lCode;
            const char* acMarker;
            bool bPrefix;
            int iRcGet, iRcSet;
        };
        static const Marker aMarkers[] = {
            {1, "#{statistical-tolerance}", true, 90, 100}, {2, "#{diameter}", true, 110, 120},
            {3, "#{spherical-diameter}", true, 130, 140},   {4, "#{p-circled}", false, 150, 160},
            {5, "#{f-circled}", false, 170, 180},
        };
        for (const Marker& z : aMarkers) {
            if (z.lCode != lCode)
                continue;
            // Reads back the prefix or suffix of this row, so the "PREFIX" and "POSTFIX" steps
            // must come before this block. In the other order they would write over the marker.
            st_Text zText;
            int32_t bOK = 0;
            ST_STEP((z.bPrefix ? q3_GetGdtPrefix : q3_GetGdtSuffix)(pzAn, &zText.pc, &zText.n, iRow, &bOK), z.iRcGet,
                    z.bPrefix ? "q3_GetGdtPrefix" : "q3_GetGdtSuffix");
            if (bOK && zText.pc != nullptr) {
                // The marker always ends up on the side next to the value. A prefix "2x" with code
                // 2 becomes "2x#{diameter}", and a suffix "A" with code 4 becomes "#{p-circled}A".
                const std::string str =
                    z.bPrefix ? std::string(zText.pc) + z.acMarker : std::string(z.acMarker) + zText.pc;
                ST_STEP((z.bPrefix ? q3_SetGdtPrefix : q3_SetGdtSuffix)(pzAn, str.c_str(), iRow), z.iRcSet,
                        z.bPrefix ? "q3_SetGdtPrefix" : "q3_SetGdtSuffix");
            }
        }
    }
    ST_STEP(ax_GetAttributeOnePropertyValue(pzZone, "FORMTOL", sizeof acBuf, &bFound, acBuf), 190,
            "ax_GetAttributeOnePropertyValue");
    int32_t iDecimal = 0;
    // The decimals are set only when the text gives a number; otherwise the row keeps what it has.
    if (bFound && ScanInt(acBuf, &iDecimal))
        ST_STEP(q3_SetGdtDecimal(pzAn, iDecimal, iRow), 200, "q3_SetGdtDecimal");

    st_AttrArray zDatums;
    ST_STEP(ax_GetGDTZoneAllDatum(pzZone, &zDatums.n, &zDatums.ppz), 210, "ax_GetGDTZoneAllDatum");
    // A zone without datum references is complete here and gets no data cells.
    if (zDatums.Count() == 0)
        return 0;
    mox::KxmElementOwner* pzOwner3 = nullptr;
    ST_STEP(q3_GetAnnotationOwner(pzAn, &pzOwner3), 215, "q3_GetAnnotationOwner");
    std::vector<_AX_ATTRIBUTE*> vCells;
    // The cell still waiting for a possible secondary datum. It joins vCells when the next cell
    // starts or when the loop ends. Datums with the flags 1, 2, 1 therefore give two cells: the
    // first with a primary and a secondary datum, the second with a primary only.
    _AX_ATTRIBUTE* pzOpen = nullptr;
    for (int i = 0; i < zDatums.Count(); ++i) {
        AX_ELEMENT* pzRef = zDatums.ppz[i];
        int iFlag = 0, iCondModifier = 0, iColor = 0;
        ST_STEP(ax_GetDatumFlag(pzRef, &iFlag, &iCondModifier, &iColor), 320, "ax_GetDatumFlag");
        char acLabel[81] = {0};
        ST_STEP(ax_GetDatumName(pzRef, acLabel), 330, "ax_GetDatumName");
        _AX_ATTRIBUTE* pzDatum = nullptr;
        ST_STEP(q3_CreateAnnotation3(KEL_AN_DATUM, pzOwner3, &pzDatum), 340, "q3_CreateAnnotation3");
        zMade.Add(pzDatum);
        // The reference datums carry only a label; the modifier goes to the cell, not to the
        // datum.
        ST_STEP(q3_SetDatumLabelString(pzDatum, acLabel), 350, "q3_SetDatumLabelString");
        // Flag 2 is the secondary datum of the open cell; any other flag,
        // or a secondary flag without an open cell, starts a new cell.
        if (iFlag == 2 && pzOpen != nullptr) {
            ST_STEP(q3_SetDataCellSecondaryDatum(pzOpen, pzDatum), 360, "q3_SetDataCellSecondaryDatum");
            ST_STEP(q3_SetDataCellSecondaryConditionalModifier(pzOpen, iCondModifier), 370,
                    "q3_SetDataCellSecondaryConditionalModifier");
        } else {
            if (pzOpen != nullptr)
                vCells.push_back(pzOpen);
            pzOpen = nullptr;
            ST_STEP(q3_CreateAnnotation3(KEL_AN_DATA_CELL, pzOwner3, &pzOpen), 380, "q3_CreateAnnotation3");
            zMade.Add(pzOpen);
            ST_STEP(q3_SetDataCellPrimaryDatum(pzOpen, pzDatum), 360, "q3_SetDataCellPrimaryDatum");
            ST_STEP(q3_SetDataCellPrimaryConditionalModifier(pzOpen, iCondModifier), 370,
                    "q3_SetDataCellPrimaryConditionalModifier");
        }
    }
    // The last cell has no successor to push it, so it is added here. Without this the final datum
    // reference would be lost.
    if (pzOpen != nullptr)
        vCells.push_back(pzOpen);
    if (!vCells.empty())
        ST_STEP(q3_SetGdtDataCell(pzAn, vCells.data(), static_cast<int32_t>(vCells.size()), iRow), 400,
                "q3_SetGdtDataCell");
    return 0;
}

// Creates the frame annotation, then its plane, its leader and one row per tolerance zone. Differs
// from note, datum and locator in that a missing or degenerate placement leaves the frame without
// a reference plane.
int st_CnvGdt(AX_ELEMENT* pzFrame)
{
    static const char* const acName = "ax_CnvAnnGdtV2ToV3";
    bool bGo = false;
    if (const int iRc = st_CheckAttribute(acName, pzFrame, "pzGdtFrame", AX_ATTR_GDT_FRAME, 1, 2, &bGo);
        iRc != 0 || !bGo)
        return iRc;
    AX_ELEMENT* puOwner = nullptr;
    ST_STEP(ax_GetAttrOwner(pzFrame, nullptr, &puOwner), 30, "ax_GetAttrOwner");
    st_MadeAnnotations zMade;
    _AX_ATTRIBUTE* pzAn = nullptr;
    ST_STEP(q3_CreateAnnotation(KEL_AN_GDT, puOwner, &pzAn), 32, "q3_CreateAnnotation");
    zMade.Add(pzAn);

    double adP[3] = {0.0, 0.0, 0.0};
    double adD[3] = {0.0, 0.0, 0.0};
    double adN[3] = {0.0, 0.0, 0.0};
    double adA[3] = {0.0, 0.0, 0.0};
    int bP = 0, bD = 0, bN = 0, bA = 0;
    double adM[16];
    // Stays the identity when no plane is made, and the arrow position is then used unprojected.
    Identity(adM);
    ST_STEP(ax_GetGDTFramePosition(pzFrame, &bP, adP), 10, "ax_GetGDTFramePosition");
    // Direction and normal are asked for only when the vectors before them exist, so bN can be set
    // only if all three were read.
    if (bP)
        ST_STEP(ax_GetGDTFrameDirection(pzFrame, &bD, adD), 20, "ax_GetGDTFrameDirection");
    if (bP && bD)
        ST_STEP(ax_GetGDTFrameNormal(pzFrame, &bN, adN), 30, "ax_GetGDTFrameNormal");
    if (bP && bD && bN) {
        // A plane that N and D do not span is left out, as without N.
        _AX_ATTRIBUTE* pzPlane = nullptr;
        int bMade = 0;
        if (const int iRc = st_CreaateRefPlaneFromNormDirc(adP, adN, adD, puOwner, &pzPlane, &bMade, zMade)) {
            ax_ErrorPush(acName, iRc, "st_CreateRefPlaneFromPosiNormDirc", __FILE__, __LINE__);
            return 50;
        }
        // With no plane made, the annotation gets neither a plane nor a zero offset, and the
        // conversion goes on.
        if (bMade) {
            ST_STEP(q3_SetAnnRefPlane(pzAn, pzPlane), 60, "q3_SetAnnRefPlane");
            static const double adZero[3] = {0.0, 0.0, 0.0};
            ST_STEP(q3_SetAnnXYZ(pzAn, adZero), 70, "q3_SetAnnXYZ");
            ST_STEP(st_ProjectPointsOntoRefPlane(pzPlane, adM), 80, "q3_GetProjectionMatrixOntoRefPlane");
        }
    }
    ST_STEP(ax_GetGDTFrameArowPosi(pzFrame, &bA, adA), 100, "ax_GetGDTFrameArowPosi");
    _AX_ATTRIBUTE* pzLeader = nullptr;
    // The leader depends on the arrow position alone, not on the plane. Its anchor is the zero
    // point and its single point is the projected arrow.
    if (bA) {
        double adPA[3];
        ST_STEP(st_Project(adM, adA, adPA), 110, "hxMtxPrd");
        ST_STEP(q3_CreateAnnotation(KEL_AN_LEADER, puOwner, &pzLeader), 120, "q3_CreateAnnotation");
        zMade.Add(pzLeader);
        static const double adZero[3] = {0.0, 0.0, 0.0};
        ST_STEP(q3_SetLeaderAnchorPosition(pzLeader, adZero), 130, "q3_SetLeaderAnchorPosition");
        ST_STEP(q3_SetLeaderPoints(pzLeader, adPA, 3), 140, "q3_SetLeaderPoints");
        ST_STEP(q3_SetGdtLeader(pzAn, &pzLeader, 1), 150, "q3_SetGdtLeader");
    }
    int iType = 0;
    ST_STEP(ax_GetGDTFrameType(pzFrame, &iType), 210, "ax_GetGDTFrameType");
    // The type is written once, to row 0; the zones below fill in their values row by row.
    ST_STEP(q3_SetGdtType(pzAn, iType, 0), 215, "q3_SetGdtType");
    int iLayer = 0, iVisible = 0, iPick = 0, iColor = 0;
    ST_STEP(ax_GetGDTFrameFlag(pzFrame, &iLayer, &iVisible, &iPick, &iColor), 220, "ax_GetGDTFrameFlag");
    ST_STEP(q3_SetAnnLayerNum(pzAn, iLayer), 225, "q3_SetAnnLayerNum");
    ST_STEP(q3_SetAnnVisibleFlag(pzAn, iVisible), 230, "q3_SetAnnVisibleFlag");
    ST_STEP(q3_SetAnnPickableFlag(pzAn, iPick), 235, "q3_SetAnnPickableFlag");
    st_Color zColor;
    ST_STEP(st_ColorOfId(iColor, &zColor), 240, "ConvertIdToRgb");
    ST_STEP(st_SetColor(pzAn, zColor), 245, "q3_SetAnnColor");
    char acFrameName[81] = {0};
    ST_STEP(ax_GetGDTFrameName(pzFrame, acFrameName), 250, "ax_GetGDTFrameName");
    ST_STEP(q3_SetAnnFeatureName(pzAn, acFrameName), 260, "q3_SetAnnFeatureName");
    {
        st_AttrArray zZones;
        ST_STEP(ax_GetGDTFrameAllZone(pzFrame, &zZones.n, &zZones.ppz), 200, "ax_GetGDTFrameAllZone");
        if (zZones.Count() > 0)
            ST_STEP(q3_SetGdtColSpan(pzAn, zZones.Count(), 0, 0), 205, "q3_SetGdtColSpan");
        // The index of the zone is the row number, so the rows keep the order of the legacy zones.
        for (int i = 0; i < zZones.Count(); ++i)
            ST_STEP(st_SetGdtZoneInfo(pzAn, i, zZones.ppz[i], zMade), 210, "st_SetGdtZoneInfo");
    }
    // Both branches do the same work, since st_RelateElements accepts a null leader; they differ
    // only in the codes returned.
    if (pzLeader != nullptr) {
        if (const int iRc = st_RelateElements(acName, pzFrame, pzLeader, pzAn, 150, 155, 160))
            return iRc;
    } else if (const int iRc = st_RelateElements(acName, pzFrame, nullptr, pzAn, 150, 150, 170)) {
        return iRc;
    }
    // Comes after the zones and the related elements, because a frame marked earlier would be
    // skipped for good if one of those steps failed.
    ST_STEP(st_UpdateCompatType(pzFrame), 260, "st_UpdateCompatType");
    zMade.Keep();
    return 0;
}

} // namespace

// ppzNote may be null when the caller does not need the new note. A result of 0 does not prove
// that one was made: preset the pointer to null to tell the cases apart.
int ax_CnvAnnNoteV2ToV3(AX_ELEMENT* pzNote, _AX_ATTRIBUTE** ppzNote)
{
    return KXU_GUARD_RC("ax_CnvAnnNoteV2ToV3", ST_RC_EXCEPTION, [&] { return st_CnvNote(pzNote, ppzNote); });
}

// Also returns 0 for datum kinds that are not converted on their own; their references are rebuilt
// from the zone in st_SetGdtZoneInfo.
int ax_CnvAnnDatumV2ToV3(AX_ELEMENT* pzDatum)
{
    return KXU_GUARD_RC("ax_CnvAnnDatumV2ToV3", ST_RC_EXCEPTION, [&] { return st_CnvDatum(pzDatum); });
}

// Calling it twice on the same locator is harmless: the second call finds the converted bit and
// returns 0 without creating anything.
int ax_CnvAnnLocatorV2ToV3(AX_ELEMENT* pzLocator)
{
    return KXU_GUARD_RC("ax_CnvAnnLocatorV2ToV3", ST_RC_EXCEPTION, [&] { return st_CnvLocator(pzLocator); });
}

// A null weld gives 30, not the exception code.
int ax_CnvAnnSpotWeldV2ToV3(AX_ELEMENT* pzSpotWeld)
{
    return KXU_GUARD_RC("ax_CnvAnnSpotWeldV2ToV3", ST_RC_EXCEPTION, [&] { return st_CnvSpotWeld(pzSpotWeld); });
}

// ppzDimension may be null, and it is left unwritten on errors and for a dimension already
// converted.
int ax_CnvAnnDimensionV2ToV3(AX_ELEMENT* pzDimension, _AX_ATTRIBUTE** ppzDimension)
{
    return KXU_GUARD_RC("ax_CnvAnnDimensionV2ToV3", ST_RC_EXCEPTION,
                        [&] { return st_CnvDimension(pzDimension, ppzDimension); });
}

// Handles the frame together with its zones and their datum references in one go; a failure in any
// zone takes the whole new frame back.
int ax_CnvAnnGdtV2ToV3(AX_ELEMENT* pzGdtFrame)
{
    return KXU_GUARD_RC("ax_CnvAnnGdtV2ToV3", ST_RC_EXCEPTION, [&] { return st_CnvGdt(pzGdtFrame); });
}
