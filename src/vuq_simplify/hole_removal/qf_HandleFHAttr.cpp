/*
 * Records holes and wire cuts as typed attributes attached to their faces, reads them back, and
 * keeps an opening direction as a property of a volume. The create, read and lookup functions only
 * choose an attribute type, a key table and a name for messages, and leave the work to st_Create,
 * st_Read and st_Related; the lists for a whole owner come straight from
 * ax_GetAllAttributeTypeOwner. Directions are looked up along a chain from S-face to face to
 * volume. Zero means success, -1 that there is no single answer, and 99 that a step failed.
 */
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/ax_GetEdgeAllVolume.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <vector>

namespace {

// Handed to every guard as the result for a failed step, which keeps failures apart from the -1 of
// the lookups.
const int QF_RC_INTERNAL = 99;
// The axis ends are stored as points and the opening direction as a vector, although each is three
// doubles.
const unsigned QF_PROPTYPE_POINT = 0x10004u;
const unsigned QF_PROPTYPE_VECTOR = 0x20004u;
const char* const QF_KEY_OPENING_DIR = "$QF_VolOpeningDir";

// The keys of a hole kind and the texts of its failed reads.
struct st_HoleKeys {
    // The values pass through unchanged: a minimum diameter of 8.0 is stored as 8.0 under the
    // acMin key and read back as 8.0, whatever the key is called.
    const char* acMin;
    const char* acMax;
    const char* acSta;
    const char* acEnd;
    const char* acMinCheck;
    const char* acMaxCheck;
    const char* acStaCheck;
    const char* acEndCheck;
};

// Each check text repeats its key, so the two have to be changed together. Attributes already
// written under an old key would no longer be found by the reader.
const st_HoleKeys QF_BOLT_KEYS = {
    "$QF_BoltHoleRadMin",
    "$QF_BoltHoleRadMax",
    "$QF_BoltHole_AxisSta",
    "$QF_BoltHole_AxisEnd",
    "pzAttribute->GetFloatingPointProperty( \"$QF_BoltHoleRadMin\", pdMinDiameter )",
    "pzAttribute->GetFloatingPointProperty( \"$QF_BoltHoleRadMax\", pdMaxDiameter )",
    "pzAttribute->GetFloatingPoint3Property( \"$QF_BoltHole_AxisSta\", aadTerminalOfAxis[0] )",
    "pzAttribute->GetFloatingPoint3Property( \"$QF_BoltHole_AxisEnd\", aadTerminalOfAxis[1] )",
};

const st_HoleKeys QF_EPIN_KEYS = {
    "$QF_EPinHoleRadMin",
    "$QF_EPinHoleRadMax",
    "$QF_EPinHole_AxisSta",
    "$QF_EPinHole_AxisEnd",
    "pzAttribute->GetFloatingPointProperty( \"$QF_EPinHoleRadMin\", pdMinDiameter )",
    "pzAttribute->GetFloatingPointProperty( \"$QF_EPinHoleRadMax\", pdMaxDiameter )",
    "pzAttribute->GetFloatingPoint3Property( \"$QF_EPinHole_AxisSta\", aadTerminalOfAxis[0] )",
    "pzAttribute->GetFloatingPoint3Property( \"$QF_EPinHole_AxisEnd\", aadTerminalOfAxis[1] )",
};

// Gives the underlying attribute object or throws, so callers need no null test but must run
// inside a guard.
mox::KxmAttribute* st_Qox3(AX_ELEMENT* pzAttr)
{
    mox::KxmAttribute* pz = nullptr;
    if (q3_GetAttributeQox3Attribute(pzAttr, &pz) != 0 || pz == nullptr)
        throw KxuRuntimeErrorWithMsg("!pzAttribute.IsNull()", __FILE__, __LINE__);
    return pz;
}

// Throws with the text from the key table, so that a failure in the shared reader still names the
// property of the kind being read.
[[noreturn]] void st_Failed(const char* acCheck)
{
    throw KxuRuntimeErrorWithMsg(acCheck, __FILE__, __LINE__);
}

// The steps every kind shares; the holes add their values. A creation
// that fails part-way deletes its attribute: half-attached features would
// mislead removal.
int st_Create(const char* acName, int iType, int nFace, AX_ELEMENT* const* apzFace, const st_HoleKeys* pzKeys,
              double dMin, double dMax, const double aadTerminal[2][3], AX_ELEMENT** ppzAttr)
{
    // A null pzKeys marks a kind that has faces only; dMin, dMax and aadTerminal are then ignored.
    // All input is checked before the attribute is created, so a refused call leaves the body as
    // it was.
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        _AX_BODY* pzBody = nullptr;
        if (nFace > 0) {
            if (apzFace == nullptr)
                AX_RAISE("No element or Given elements are not in a common body");
            // A positive result is an error, a negative one means that no common body was found.
            // The latter falls through to the same message as an empty face list.
            const int iRc = ax_GetElementCommonBody(nFace, apzFace, &pzBody);
            if (iRc > 0)
                AX_RAISE("ax_GetElementCommonBody");
            if (iRc < 0)
                pzBody = nullptr;
        }
        if (nFace <= 0 || pzBody == nullptr)
            AX_RAISE("No element or Given elements are not in a common body");
        // The axis ends are required just for the kinds that store them.
        if (pzKeys != nullptr)
            AX_CHECK(aadTerminal != nullptr);
        // The new id is one above the highest in the body, so with a highest id of 7 the attribute
        // gets 8 and cannot clash.
        int iMaxId = 0;
        if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
            AX_RAISE("ax_MaxAttrIdBody");
        // Owns the new attribute until Release, so any throw in between removes it again.
        sprec::st_NewAttr zAttr;
        if (ax_CreateAttribute(iMaxId + 1, iType, pzBody, zAttr.Out()) != 0 || zAttr.Get() == nullptr)
            AX_RAISE("ax_CreateAttribute");
        mox::KxmAttribute* const pzQox3 = st_Qox3(zAttr.Get());
        for (int i = 0; i < nFace; ++i) {
            // Only a positive result stops the creation; a negative one is let through and the
            // loop goes on.
            if (ax_AttachAttribute(apzFace[i], zAttr.Get()) > 0)
                AX_RAISE("ax_AttachAttribute");
        }
        if (pzKeys != nullptr) {
            const mox::KxmEnumPropertyType ePoint(QF_PROPTYPE_POINT);
            pzQox3->SetFloatingPointProperty(mox::KxmPropertyKey(pzKeys->acMin), dMin);
            pzQox3->SetFloatingPointProperty(mox::KxmPropertyKey(pzKeys->acMax), dMax);
            pzQox3->SetFloatingPoint3Property(mox::KxmPropertyKey(pzKeys->acSta), aadTerminal[0], ePoint);
            pzQox3->SetFloatingPoint3Property(mox::KxmPropertyKey(pzKeys->acEnd), aadTerminal[1], ePoint);
        }
        // Must stay behind the last step that can throw. Released earlier, an attribute with some
        // of its faces or values missing would stay in the body.
        AX_ELEMENT* const pzAttr = zAttr.Release();
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}

int st_Read(const char* acName, int iType, AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace,
            const st_HoleKeys* pzKeys, double* pdMin, double* pdMax, double aadTerminal[2][3])
{
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        // The count is the one required output. It is set to zero first, so it does not keep an
        // old value when a check below fails.
        if (pnFace == nullptr)
            st_Failed("pnFace != 0");
        *pnFace = 0;
        int iAttrType = 0;
        if (ax_GetAttrType(pzAttr, &iAttrType) != 0)
            AX_RAISE("ax_GetAttrType");
        // Keeps a reader from taking another kind's attribute: qf_GetBoltHoleData on a wire cut
        // fails here and does not get as far as a missing key.
        if (iAttrType != iType)
            AX_RAISE("wrong attribute type!");
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAttrAllElements(pzAttr, &n, &apz) != 0)
            AX_RAISE("ax_GetAttrAllElements");
        *pnFace = n;
        // A caller who asks for the list takes it over and frees it with ax_free; otherwise it was
        // needed only for the count and is freed here.
        if (papzFace != nullptr) {
            *papzFace = apz;
        } else {
            void* pv = apz;
            ax_free(&pv);
        }
        // Kinds without keys, and callers who want the faces alone, are done at this point. Each
        // value pointer may be null by itself to skip that value.
        if (pzKeys == nullptr || (pdMin == nullptr && pdMax == nullptr && aadTerminal == nullptr))
            return 0;
        mox::KxmAttribute* const pzQox3 = st_Qox3(pzAttr);
        if (pdMin != nullptr && !pzQox3->GetFloatingPointProperty(mox::KxmPropertyKey(pzKeys->acMin), pdMin))
            st_Failed(pzKeys->acMinCheck);
        if (pdMax != nullptr && !pzQox3->GetFloatingPointProperty(mox::KxmPropertyKey(pzKeys->acMax), pdMax))
            st_Failed(pzKeys->acMaxCheck);
        // Both ends go into the one array, start in row 0 and end in row 1, matching the order in
        // st_Create.
        if (aadTerminal != nullptr) {
            if (!pzQox3->GetFloatingPoint3Property(mox::KxmPropertyKey(pzKeys->acSta), aadTerminal[0]))
                st_Failed(pzKeys->acStaCheck);
            if (!pzQox3->GetFloatingPoint3Property(mox::KxmPropertyKey(pzKeys->acEnd), aadTerminal[1]))
                st_Failed(pzKeys->acEndCheck);
        }
        return 0;
    });
}

int st_Related(const char* acName, int iType, AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        std::vector<AX_ELEMENT*> vpz;
        if (!sprec::GetRelated(pzElement, iType, &vpz))
            AX_RAISE("ax_GetElmRelatedAttribute");
        // Only a single match is an answer. An element with no attribute of the type and one with
        // two both give -1, and *ppzAttr is then left as it was.
        if (vpz.size() != 1)
            return -1;
        if (ppzAttr != nullptr)
            *ppzAttr = vpz[0];
        return 0;
    });
}

// May come back null, so both callers test IsNull before using it.
mox::KxmSmartPtr<mox::KxmBrepVolume> st_Volume(AX_ELEMENT* pzVolume)
{
    return vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepVolume>(pzVolume);
}

} // namespace

int qf_CreateBoltHoleAttr(int nFace, AX_ELEMENT* const* apzFace, double dMinDiameter, double dMaxDiameter,
                          const double aadTerminalOfAxis[2][3], AX_ELEMENT** ppzAttr)
{
    return st_Create("qf_CreateBoltHoleAttr", QF_ATTR_TYPE_BOLT_HOLE, nFace, apzFace, &QF_BOLT_KEYS, dMinDiameter,
                     dMaxDiameter, aadTerminalOfAxis, ppzAttr);
}

int qf_CreateEPinHoleAttr(int nFace, AX_ELEMENT* const* apzFace, double dMinDiameter, double dMaxDiameter,
                          const double aadTerminalOfAxis[2][3], AX_ELEMENT** ppzAttr)
{
    return st_Create("qf_CreateEPinHoleAttr", QF_ATTR_TYPE_EPIN_HOLE, nFace, apzFace, &QF_EPIN_KEYS, dMinDiameter,
                     dMaxDiameter, aadTerminalOfAxis, ppzAttr);
}

// A cooling hole is nothing more than its faces: the null key table makes st_Create skip the
// values, and the zeros are never stored.
int qf_CreateCoolingHoleAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr)
{
    return st_Create("qf_CreateCoolingHoleAttr", QF_ATTR_TYPE_COOLING_HOLE, nFace, apzFace, nullptr, 0.0, 0.0,
                     nullptr, ppzAttr);
}

int qf_CreateWireCutAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr)
{
    return st_Create("qf_CreateWireCutAttr", QF_ATTR_TYPE_WIRE_CUT, nFace, apzFace, nullptr, 0.0, 0.0, nullptr,
                     ppzAttr);
}

int qf_GetBoltHoleData(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, double* pdMinDiameter,
                       double* pdMaxDiameter, double aadTerminalOfAxis[2][3])
{
    return st_Read("qf_GetBoltHoleData", QF_ATTR_TYPE_BOLT_HOLE, pzAttr, pnFace, papzFace, &QF_BOLT_KEYS,
                   pdMinDiameter, pdMaxDiameter, aadTerminalOfAxis);
}

int qf_GetEPinHoleData(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, double* pdMinDiameter,
                       double* pdMaxDiameter, double aadTerminalOfAxis[2][3])
{
    return st_Read("qf_GetEPinHoleData", QF_ATTR_TYPE_EPIN_HOLE, pzAttr, pnFace, papzFace, &QF_EPIN_KEYS,
                   pdMinDiameter, pdMaxDiameter, aadTerminalOfAxis);
}

int qf_GetCoolingHoleData(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    return st_Read("qf_GetCoolingHoleData", QF_ATTR_TYPE_COOLING_HOLE, pzAttr, pnFace, papzFace, nullptr, nullptr,
                   nullptr, nullptr);
}

int qf_GetWireCutData(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    return st_Read("qf_GetWireCutData", QF_ATTR_TYPE_WIRE_CUT, pzAttr, pnFace, papzFace, nullptr, nullptr, nullptr,
                   nullptr);
}

int qf_GetRelatedBoltHoleAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    return st_Related("qf_GetRelatedBoltHoleAttr", QF_ATTR_TYPE_BOLT_HOLE, pzElement, ppzAttr);
}

int qf_GetRelatedEPinHoleAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    return st_Related("qf_GetRelatedEPinHoleAttr", QF_ATTR_TYPE_EPIN_HOLE, pzElement, ppzAttr);
}

int qf_GetRelatedCoolingHoleAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    return st_Related("qf_GetRelatedCoolingHoleAttr", QF_ATTR_TYPE_COOLING_HOLE, pzElement, ppzAttr);
}

int qf_GetRelatedWireCutAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    return st_Related("qf_GetRelatedWireCutAttr", QF_ATTR_TYPE_WIRE_CUT, pzElement, ppzAttr);
}

// The four list functions have no guard of their own and pass on the result of the call as it is.
int qf_GetBodyAllBoltHole(AX_ELEMENT* pzOwner, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzOwner, QF_ATTR_TYPE_BOLT_HOLE, pnAttr, papzAttr);
}

int qf_GetBodyAllEPinHole(AX_ELEMENT* pzOwner, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzOwner, QF_ATTR_TYPE_EPIN_HOLE, pnAttr, papzAttr);
}

int qf_GetBodyAllCoolingHole(AX_ELEMENT* pzOwner, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzOwner, QF_ATTR_TYPE_COOLING_HOLE, pnAttr, papzAttr);
}

int qf_GetBodyAllWireCut(AX_ELEMENT* pzOwner, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzOwner, QF_ATTR_TYPE_WIRE_CUT, pnAttr, papzAttr);
}

int qf_GetVolumeOpeningDir(AX_ELEMENT* pzVolume, double adDir[3])
{
    return KXU_GUARD_RC("qf_GetVolumeOpeningDir", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(adDir != nullptr);
        const mox::KxmSmartPtr<mox::KxmBrepVolume> pz = st_Volume(pzVolume);
        if (pz.IsNull())
            return ax_Fail("qf_GetVolumeOpeningDir", QF_RC_INTERNAL, "no volume");
        // Preset to +z as the fallback. The result of the read is not checked, so a volume without
        // the property is no error.
        double ad[3] = {0.0, 0.0, 1.0};
        pz->GetFloatingPoint3Property(mox::KxmPropertyKey(QF_KEY_OPENING_DIR), ad);
        // Stored as given: every reader works with the unit direction.
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adUnit[3] = {};
        // adTol[1] is the limit handed to hxVecUnt for normalising. A stored (0, 0, 5) comes out
        // as (0, 0, 1).
        if (hxVecUnt(adTol[1], ad, adUnit) != 0)
            AX_RAISE("hxVecUnt");
        for (int i = 0; i < 3; ++i)
            adDir[i] = adUnit[i];
        return 0;
    });
}

int qf_SetVolumeOpeningDir(AX_ELEMENT* pzVolume, const double adDir[3])
{
    return KXU_GUARD_RC("qf_SetVolumeOpeningDir", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(adDir != nullptr);
        // A direction no reader could normalise is refused here.
        double adTol[3] = {}, adUnit[3] = {};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // adUnit serves only as a trial with the same tolerance index the reader uses. The
        // direction is stored below with the length it was given.
        if (hxVecUnt(adTol[1], adDir, adUnit) != 0)
            AX_RAISE("hxVecUnt");
        // Without a volume nothing is written, and that is no success.
        const mox::KxmSmartPtr<mox::KxmBrepVolume> pz = st_Volume(pzVolume);
        if (pz.IsNull())
            return ax_Fail("qf_SetVolumeOpeningDir", QF_RC_INTERNAL, "no volume");
        const mox::KxmPropertyKey zKey(QF_KEY_OPENING_DIR);
        // The old value goes before the new one is set, and only after every check has passed, so
        // a refused direction leaves the stored one in place.
        pz->OnRemovePropertyForVuqInternalUse(zKey);
        pz->SetFloatingPoint3Property(zKey, adDir, mox::KxmEnumPropertyType(QF_PROPTYPE_VECTOR));
        return 0;
    });
}

int qf_GetFaceRelatedOpeningDir(AX_ELEMENT* pzFace, double adDir[3])
{
    return KXU_GUARD_RC("qf_GetFaceRelatedOpeningDir", QF_RC_INTERNAL, [&]() -> int {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetFaceAllVolume(pzFace, &n, &apz) != 0)
            AX_RAISE("ax_GetFaceAllVolume");
        // A face shared by two volumes could have two directions, so just the case of exactly one
        // volume counts; none or several end in -1. The handle is taken out before the list is
        // freed.
        AX_ELEMENT* const pzVolume = n == 1 && apz != nullptr ? apz[0] : nullptr;
        void* pv = apz;
        ax_free(&pv);
        if (pzVolume == nullptr)
            return -1;
        if (qf_GetVolumeOpeningDir(pzVolume, adDir) != 0)
            AX_RAISE("qf_GetVolumeOpeningDir");
        return 0;
    });
}

int st_GetSFaceRelatedOpeningDir(AX_ELEMENT* pzSFace, double adDir[3])
{
    return KXU_GUARD_RC("st_GetSFaceRelatedOpeningDir", QF_RC_INTERNAL, [&]() -> int {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        int* aeDir = nullptr;
        if (ax_GetSFaceAllFace(pzSFace, &n, &apz, &aeDir) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        // The first face stands for the whole S-face; the others are not compared with it.
        AX_ELEMENT* const pzFace = n > 0 && apz != nullptr ? apz[0] : nullptr;
        void* pv = apz;
        ax_free(&pv);
        // The call returns a second array beside the faces. It is not used here but still has to
        // be freed.
        pv = aeDir;
        ax_free(&pv);
        if (pzFace == nullptr)
            return -1;
        // Any nonzero result is raised, including the -1 of a face without exactly one volume. A
        // -1 from this function therefore means that the S-face has no face.
        if (qf_GetFaceRelatedOpeningDir(pzFace, adDir) != 0)
            AX_RAISE("qf_GetFaceRelatedOpeningDir");
        return 0;
    });
}
