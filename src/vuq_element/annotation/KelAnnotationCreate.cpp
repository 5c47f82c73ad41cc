// Creation and copy of annotations, and the completeness of composites.
#include "vuq_element/annotation/KelAnnotationCreate.h"

#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/annotation/KelAnnotationCore.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

const int s_iOk = KEL_ANN_RC_OK;
const int s_iFail = KEL_ANN_RC_EXCEPTION;

enum : int {
    KEL_ANN_RC_OWNER = 5,     // the owner holds no format-3 attributes
    KEL_ANN_RC_ATTR_TYPE = 6, // the attribute type could not be set
    KEL_ANN_RC_CAD_ID = 40,   // the original CAD id could not be written
};

// An annotation made by the call: its handle is handed out at once, and
// unless it is kept it is deleted again and the output cleared, so that a
// failed creation or copy leaves nothing behind.
class st_NewAnnotation {
public:
    // Writes through ppzOut unchecked, so callers test it for null first. Setting the output here
    // lets the next steps pass the handle to the legacy calls before success is known.
    st_NewAnnotation(const KxmSmartPtr<KxmAttribute>& pzAttr, _AX_ATTRIBUTE** ppzOut)
        : m_pzAttr(pzAttr), m_ppzOut(ppzOut)
    {
        *m_ppzOut = kelann::Handle(m_pzAttr);
    }
    // Two objects holding one attribute would each try to delete it, so copying is ruled out.
    st_NewAnnotation(const st_NewAnnotation&) = delete;
    st_NewAnnotation& operator=(const st_NewAnnotation&) = delete;
    // Runs on each way out, early return or exception. After Keep() the pointer is null and
    // nothing happens; otherwise the output is cleared first, then the attribute deleted. The
    // deletion is guarded because an exception that leaves a destructor ends the program.
    ~st_NewAnnotation()
    {
        if (m_pzAttr.IsNull())
            return;
        *m_ppzOut = nullptr;
        KXU_GUARD_RC("st_NewAnnotation::~st_NewAnnotation", 0, [&] {
            m_pzAttr->DeleteElement();
            return 0;
        });
    }
    const KxmSmartPtr<KxmAttribute>& Get() const { return m_pzAttr; }
    // Call it only once nothing more can fail; from then on Get() returns null.
    void Keep() { m_pzAttr = nullptr; }

private:
    // Null means kept, which is the destructor's only test.
    KxmSmartPtr<KxmAttribute> m_pzAttr;
    _AX_ATTRIBUTE** m_ppzOut;
};

// The copy relates to the very elements of the source.
class st_SameElementMap : public mox::KxmElementMap {
public:
    KxmSmartPtr<KxmElement> FindElement(const KxmSmartPtr<KxmElement>& pzKey) override { return pzKey; }
};

} // namespace

// Each step after CreateAttribute either succeeds or returns with zNew still unkept, so its
// destructor undoes the work.
int q3_CreateAnnotation3(KelAnType eType, mox::KxmElementOwner* pzOwner3, _AX_ATTRIBUTE** ppzAttr)
{
    static const char* const acName = "q3_CreateAnnotation3";
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzOwner3 && ppzAttr, "pzOwner3 && ppzAttr");
        *ppzAttr = nullptr;
        const KxmSmartPtr<KxmAttribute> pzNew = pzOwner3->CreateAttribute();
        if (pzNew.IsNull())
            KEL_ANN_FAIL_STEP("KxmElementOwner::CreateAttribute");
        st_NewAnnotation zNew(pzNew, ppzAttr);
        int iRc = ax_SetAttrType(reinterpret_cast<AX_ELEMENT*>(*ppzAttr), KEL_AN_ATTRIBUTE_TYPE);
        if (iRc != 0)
            return KEL_ANN_REPORT(acName, iRc, "ax_SetAttrType", KEL_ANN_RC_ATTR_TYPE);
        pzNew->SetIntegerProperty("$ann/typeof", static_cast<int32_t>(eType));
        pzNew->SetTextProperty("$ann/qox-version", "3.0");
        // The id comes from the current model, whichever model pzOwner3 belongs to, so the right
        // one must be current before the call. With no current model the result is 10.
        int32_t iCadId = 0;
        iRc = ax_GetModelOrgCadId(ax_GetModel(), &iCadId);
        if (iRc != 0)
            return KEL_ANN_REPORT(acName, iRc, "ax_GetModelOrgCadId", KEL_ANN_RC_INVALID);
        iRc = q3_SetAnnOrgCadId(*ppzAttr, iCadId);
        if (iRc != 0)
            return KEL_ANN_REPORT(acName, iRc, "q3_SetAnnOrgCadId", KEL_ANN_RC_CAD_ID);
        // Has to stay behind the last step that can fail; a failing step after it would leave a
        // half-made annotation with the owner.
        zNew.Keep();
        return s_iOk;
    });
}

int q3_CreateAnnotation(KelAnType eType, AX_ELEMENT* puOwner, _AX_ATTRIBUTE** ppzAttr)
{
    static const char* const acName = "q3_CreateAnnotation";
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(puOwner && ppzAttr, "puOwner.pVoid && ppzAttr");
        *ppzAttr = nullptr;
        KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        int iRc = ax_GetAttrOwnerQox3AttributeOwner(puOwner, &pzOwner);
        // A null owner counts as a failure even when the call itself returned 0.
        if (iRc != 0 || pzOwner.IsNull())
            return KEL_ANN_REPORT(acName, iRc, "ax_GetAttrOwnerQox3AttributeOwner", KEL_ANN_RC_OWNER);
        iRc = q3_CreateAnnotation3(eType, pzOwner.Get(), ppzAttr);
        // The caller sees 10 for whatever went wrong inside: a 6 or 40 from q3_CreateAnnotation3
        // is passed on only to the report.
        if (iRc != 0)
            return KEL_ANN_REPORT(acName, iRc, "q3_CreateAnnotation3", KEL_ANN_RC_INVALID);
        return s_iOk;
    });
}

int q3_CopyOneAnnotationAndRelations(_AX_ATTRIBUTE* pzAttr, mox::KxmElementOwner* pzOwner3,
                                     _AX_ATTRIBUTE** ppzAttrCopy)
{
    return KXU_GUARD_RC("q3_CopyOneAnnotationAndRelations", s_iFail, [&] {
        KEL_ANN_CHECK(pzAttr && pzOwner3 && ppzAttrCopy, "pzAttr && pzOwner3 && ppzAttrCopy");
        *ppzAttrCopy = nullptr;
        const KxmSmartPtr<KxmAttribute> pzSource = kelann::Attribute(pzAttr);
        KxmAttribute* pzCopy = nullptr;
        if (q3_CopyAttributeForVuqInternalUse(pzSource.Get(), pzOwner3, nullptr, &pzCopy) != 0 || pzCopy == nullptr)
            KEL_ANN_FAIL_STEP("q3_CopyAttributeForVuqInternalUse");
        // The raw pointer goes into the guard at once, so a relation that is refused below takes
        // the copy away again.
        st_NewAnnotation zCopy(KxmSmartPtr<KxmAttribute>(pzCopy), ppzAttrCopy);
        st_SameElementMap zMap;
        // Values are copied by the step above, relations here. The map returns each key itself, so
        // a note with three leaders and its copy share those three leaders.
        zCopy.Get()->CopyAttrUseRelationsFrom(pzSource, &zMap);
        zCopy.Keep();
        return s_iOk;
    });
}

int q3_IsCompletedCompositeAnnotation(_AX_ATTRIBUTE* pzAn, int32_t* pbOK)
{
    return KXU_GUARD_RC("q3_IsCompletedCompositeAnnotation", s_iFail, [&] {
        if (pbOK == nullptr)
            KEL_ANN_FAIL_STEP("NULL input");
        *pbOK = 0;
        if (pzAn == nullptr)
            return s_iOk;
        // A failed step reports no completeness, whatever it left behind.
        auto fail = [&](const char* acStep) {
            *pbOK = 0;
            KEL_ANN_FAIL_STEP(acStep);
        };
        // *pbOK is both the found flag of each getter and the final answer, so the last step
        // reached decides. A datum without a plane goes 1 (kind found), 1 (composite), 0 (no
        // plane).
        int32_t iKind = 0;
        if (q3_GetAnnType(pzAn, &iKind, pbOK) != 0)
            fail("q3_GetAnnType");
        if (*pbOK == 0)
            return s_iOk;
        if (q3_IsAnTypeComposite(iKind, pbOK) != 0)
            fail("q3_IsAnTypeComposite");
        // Leaves with 0 for a kind that is not composite, and with 1 for a composite other than a
        // datum, which needs nothing more.
        if (*pbOK == 0 || iKind != KEL_AN_DATUM)
            return s_iOk;
        // Wanted only by the getter's signature; the answer is the found flag, not the plane.
        _AX_ATTRIBUTE* pzPlane = nullptr;
        if (q3_GetAnnRefPlane(pzAn, &pzPlane, pbOK) != 0)
            fail("q3_GetAnnRefPlane");
        return s_iOk;
    });
}
