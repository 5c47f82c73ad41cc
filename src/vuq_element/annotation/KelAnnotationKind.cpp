// The kind tests of annotations.
#include "vuq_element/annotation/KelAnnotation.h"

#include "vuq_element/annotation/KelAnnotationCore.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

int st_IsAnnOfKind(const char* acName, _AX_ATTRIBUTE* pzAn, int32_t iCode, int32_t* pbYES)
{
    return KXU_GUARD_RC(acName, KEL_ANN_RC_EXCEPTION, [&] {
        // A null handle is an error in these kind tests, while q3_IsAnnotation itself answers it
        // with 0.
        KEL_ANN_CHECK(pzAn && pbYES, "pzAn && pbYES");
        KelAnType eKind = KEL_AN_ANY;
        const int iRc = q3_IsAnnotation(pzAn, &eKind, pbYES);
        if (iRc != 0)
            return KEL_ANN_REPORT(acName, iRc, "q3_IsAnnotation", KEL_ANN_RC_ALLOC);
        // Only turns a yes into a no. When the answer is already 0, eKind was not written and is
        // not looked at.
        if (*pbYES == 1 && eKind != iCode)
            *pbYES = 0;
        // The cast keeps the lambda's return type int, since all its returns must deduce to one
        // type.
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

// Both bounds are inclusive.
int st_IsAnTypeIn(const char* acName, int32_t eType, int32_t iLow, int32_t iHigh, int32_t* pbYES)
{
    if (pbYES == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *pbYES = iLow <= eType && eType <= iHigh ? 1 : 0;
    return static_cast<int>(KEL_ANN_RC_OK);
}

} // namespace

// The kind is optional and is written only when the answer is yes, so callers must set it
// beforehand.
int q3_IsAnnotation(_AX_ATTRIBUTE* pzAn, KelAnType* peType, int32_t* pbYES)
{
    return KXU_GUARD_RC("q3_IsAnnotation", KEL_ANN_RC_EXCEPTION, [&] {
        KEL_ANN_CHECK(pbYES, "pbYES");
        *pbYES = 0;
        if (pzAn == nullptr)
            return static_cast<int>(KEL_ANN_RC_OK);
        int32_t iKind = 0;
        if (kelann::ReadKind(kelann::Attribute(pzAn), &iKind)) {
            *pbYES = 1;
            if (peType != nullptr)
                *peType = static_cast<KelAnType>(iKind);
        }
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

// Each table row becomes one function; the Gdt row gives q3_IsAnnGdt, which also reports under
// that name.
#define KEL_ANN_KIND(Name, ENUM_NAME, iCode)                                                                 \
    int q3_IsAnn##Name(_AX_ATTRIBUTE* pzAn, int32_t* pbYES)                                                  \
    {                                                                                                        \
        return st_IsAnnOfKind("q3_IsAnn" #Name, pzAn, iCode, pbYES);                                         \
    }
#include "vuq_element/annotation/KelAnnotationKinds.def"

int q3_IsAnTypeElement(int32_t eType, int32_t* pbYES)
{
    return st_IsAnTypeIn("q3_IsAnTypeElement", eType, 1, KEL_AN_FIRST_COMPOSITE - 1, pbYES);
}

// Starts right where the element range ends, so no type is both. Zero and negative types are
// neither.
int q3_IsAnTypeComposite(int32_t eType, int32_t* pbYES)
{
    return st_IsAnTypeIn("q3_IsAnTypeComposite", eType, KEL_AN_FIRST_COMPOSITE, INT32_MAX, pbYES);
}
