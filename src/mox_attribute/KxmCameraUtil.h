// Moving the cameras and captures of the model component into the
// components they belong to (their "$RelElem" component): into the current
// occurrence tree of an assembly, into the main representation of a part.
#ifndef KXM_CAMERA_UTIL_H
#define KXM_CAMERA_UTIL_H

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmSmartPtr.h"

namespace mox {

class KxmCompRep;

// Told before and after cameras move into a representation that is unloaded.
class KxmCameraOwnerChangeCallBack {
public:
    virtual void OnPreChangeOwner(const KxmSmartPtr<KxmCompRep>& pzCompRep);
    virtual void OnPostChangeOwner(const KxmSmartPtr<KxmCompRep>& pzCompRep);

protected:
    ~KxmCameraOwnerChangeCallBack() = default;
};

class KxmCameraUtil {
public:
    // False when a camera holds a reference that is no imported element, and
    // a throw when a component has no place for cameras; both are found
    // before anything moves, so the model is then left as it was. The
    // callback may be null.
    static bool ChangeCameraOwnerFromModelIntoEachComponent(const KxmModelSessionPtr& pzModel,
                                                            KxmCameraOwnerChangeCallBack* pzCallBack);
};

} // namespace mox

#endif
