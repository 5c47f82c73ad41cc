// A stack holder of element-modify callbacks: each slot registered through
// Set is entered in the current model's list of its kind and removed by
// Clear or the destructor. A holder removes only its own entry, so holders
// registering one function for one kind may nest.
#ifndef KAC_ELEMENT_MODIFY_CALLBACK_H
#define KAC_ELEMENT_MODIFY_CALLBACK_H

#include "vuq_access/element_access/body_model/ax_ExecElementModifyCallBack.h"

namespace vuq {

class KacElementModifyCallBack {
public:
    KacElementModifyCallBack();
    virtual ~KacElementModifyCallBack();

    KacElementModifyCallBack(const KacElementModifyCallBack&) = delete;
    KacElementModifyCallBack& operator=(const KacElementModifyCallBack&) = delete;

    // Kind 0 to 6 with an empty slot; the user data must outlive the holder's
    // registration. Throws KxuException on failure (recorded).
    void Set(int iKind, AX_ELEMENT_MODIFY_CALLBACK pfCallback, void* pUserData);
    // Unregisters every set slot (this holder's entry only) and empties it.
    // Throws KxuException on failure (recorded).
    void Clear();

private:
    AX_ELEMENT_MODIFY_CALLBACK_ENTRY m_azSlot[AX_ELEMENT_MODIFY_KIND_NUM];
};

} // namespace vuq

#endif
