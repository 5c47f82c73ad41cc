/*
 * Lists the trimmed surfaces related to a many-faces record. A CkRecordReader checks the record
 * type and loads the elements, each element is checked, and only then is an array allocated and
 * filled for the caller. Count and array can be asked for separately, but at least one is
 * required.
 */
#include "vuq_check/framework/ck_ErrorRecordOfSurfaceManyFaces.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int ck_GetErrorInfoSurfaceManyFaces2(AX_ELEMENT* pzAttr, int* pn, AX_ELEMENT*** papzTSur)
{
    static const char* const acName = "ck_GetErrorInfoSurfaceManyFaces2";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pn == nullptr && papzTSur == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = zReader.CheckType(AX_CHECK_SURFACE_MANY_FACES, 11, 12))
            return iRc;
        if (const int iRc = zReader.ReadElements(21))
            return iRc;
        const int n = zReader.ElementCount();
        if (n < 1)
            return ax_Fail(acName, 22, "Illegal related element!");
        // All types are tested before the allocation, so a wrong element needs no cleanup.
        for (int i = 0; i < n; ++i)
            if (const int iRc = zReader.CheckElementType(i, AX_TYPE_TSUR, 23, 24))
                return iRc;
        if (papzTSur != nullptr) {
            void* pv = nullptr;
            // The caller gets an array of its own holding the element pointers; the elements
            // themselves are not copied. A failed allocation leaves both outputs unwritten.
            if (ax_calloc(static_cast<size_t>(n), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return ax_Fail(acName, 3, "ax_calloc");
            auto** apz = static_cast<AX_ELEMENT**>(pv);
            for (int i = 0; i < n; ++i)
                apz[i] = zReader.Element(i);
            *papzTSur = apz;
        }
        if (pn != nullptr)
            *pn = n;
        return 0;
    });
}
