// A camera folder: an attribute of type AX_CAMERA_FOLDER that groups cameras
// and other folders into a tree through "$Children" relations (the folder is
// the master). The handle caches nothing; all state is on the attribute.
#ifndef KXM_CAMERA_FOLDER_H
#define KXM_CAMERA_FOLDER_H

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmModelSession.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mox {

class KxmElementOwner;

enum : int32_t { AX_CAMERA_FOLDER = 30005 };

class KxmCameraFolder {
public:
    // The attribute must be a folder; the checks throw directly.
    explicit KxmCameraFolder(KxmAttribute* pzAttribute);
    explicit KxmCameraFolder(const KxmSmartPtr<KxmAttribute>& pzAttribute);
    virtual ~KxmCameraFolder();

    // A new folder in the owner with "$IsRoot" and, when not empty, "$Name".
    static KxmSmartPtr<KxmAttribute> CreateCameraFolder3(const KxmSmartPtr<KxmElementOwner>& pzOwner3,
                                                         const std::string& strName, bool bIsRoot);
    // The same in the model's own component.
    static KxmSmartPtr<KxmAttribute> CreateCameraFolder(const KxmModelSessionPtr& pzModel,
                                                        const std::string& strName, bool bIsRoot);
    // Appends the model component's root folders (the vector is not cleared);
    // a folder without "$IsRoot" throws "bOk".
    static void GetAllRootCameraFolderInModel(const KxmModelSessionPtr& pzModel,
                                              std::vector<KxmSmartPtr<KxmAttribute>>* pzAllRootCameraFolder);

    // Cameras and folders of the folder's own element owner only; a child
    // already held stays held once.
    void AddChild(const KxmSmartPtr<KxmAttribute>& pzChild);
    // No error when the child is not held.
    void RemoveChild(const KxmSmartPtr<KxmAttribute>& pzChild);
    // Append in insertion order (the vector is not cleared).
    void GetChildren(std::vector<KxmSmartPtr<KxmAttribute>>* pzChildren) const;
    void GetChildCamera(std::vector<KxmSmartPtr<KxmAttribute>>* pzChildren) const;
    void GetChildFolder(std::vector<KxmSmartPtr<KxmAttribute>>* pzChildren) const;

    // A folder has a parent when exactly one folder holds it.
    bool IsSetParentFolder() const;
    KxmSmartPtr<KxmAttribute> GetParentFolder() const;

    // False, the string untouched, without a name.
    bool GetName(std::string* pstrName) const;
    void SetName(const std::string& strName);
    // False when "$IsRoot" is absent.
    bool IsRootFolder() const;
    void SetRootFolder(bool bIsRoot);

    const KxmSmartPtr<KxmAttribute>& GetAttribute() const { return m_pzAttribute; }

private:
    KxmSmartPtr<KxmAttribute> m_pzAttribute;
};

} // namespace mox

#endif
