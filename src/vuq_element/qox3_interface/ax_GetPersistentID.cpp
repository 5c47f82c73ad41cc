#include "vuq_element/qox3_interface/ax_GetPersistentID.h"

#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>

namespace {

enum : int { AX_PERSIST_ID_NULL = 1, AX_PERSIST_ID_USER_ATTR = 11, AX_PERSIST_ID_FAILED = 99 };

const char* const s_acPersistentIdKey = "QRV_PERSISTENT_ID";
const char* const s_acOrgQoxIdKey = "QRV_ORG_QOX_ID";

// A text of the user-attribute reader, freed on every way out.
class st_Text {
public:
    st_Text() = default;
    st_Text(const st_Text&) = delete;
    st_Text& operator=(const st_Text&) = delete;
    ~st_Text()
    {
        void* pv = m_pc;
        ax_free(&pv);
    }
    char** Out() { return &m_pc; }
    const char* Get() const { return m_pc; }

private:
    char* m_pc = nullptr;
};

// A handle that can be read: a plain record, or an object header whose
// element still exists.
bool st_IsReadable(AX_ELEMENT* pzElement)
{
    if (pzElement == nullptr)
        return false;
    if (!ax_IsObjectHeaderType(pzElement->m_eTypeSelf))
        return true;
    return !vuq::st_BrepOf<mox::KxmElement>(pzElement).IsNull();
}

} // namespace

int ax_GetPersistentID(AX_ELEMENT* pzElement, std::string* pstrId)
{
    static const char* const acName = "ax_GetPersistentID";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_PERSIST_ID_FAILED), [&] {
        if (pstrId == nullptr || !st_IsReadable(pzElement))
            return ax_Fail(acName, AX_PERSIST_ID_NULL, "NULL pointer");
        pstrId->clear();
        st_ElementArray zUser;
        if (ax_GetElementUserAttribute(pzElement, zUser.Count(), zUser.Out()) != 0)
            return ax_Fail(acName, AX_PERSIST_ID_USER_ATTR, "ax_GetElementUserAttribute");
        if (zUser.Size() == 0) {
            ax_Warn(acName, 0, "Failed to get user attribute");
            return 0;
        }
        std::string strOrgQoxId;
        for (int i = 0; i < zUser.Size(); ++i) {
            st_Text zKey, zValue;
            if (ax_GetUserAttributeData(zUser[i], nullptr, zKey.Out(), zValue.Out()) != 0) {
                ax_Warn(acName, 0, "ax_GetUserAttributeData");
                continue;
            }
            if (zKey.Get() == nullptr || zValue.Get() == nullptr)
                continue;
            if (std::strcmp(zKey.Get(), s_acPersistentIdKey) == 0) {
                pstrId->assign(zValue.Get());
                break;
            }
            if (std::strcmp(zKey.Get(), s_acOrgQoxIdKey) == 0)
                strOrgQoxId.assign(zValue.Get());
        }
        if (pstrId->empty())
            pstrId->swap(strOrgQoxId);
        return 0;
    });
}
