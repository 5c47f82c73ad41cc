// Names an element without needing it loaded: a root element (the topmost
// owner, normally a component) and the alias indices, one per level of
// owners, from the root's scope down to the element's scope ("3/12/5").
#ifndef KXM_ALIAS_PATH_H
#define KXM_ALIAS_PATH_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <string>

namespace mox {

class KxmArchive;
class KxmElementAlias;

class KxmAliasPath {
public:
    KxmAliasPath() = default;
    KxmAliasPath(const KxmSmartPtr<KxmElement>& pzRoot, const std::string& strText);
    KxmAliasPath(const KxmAliasPath&) = default;
    KxmAliasPath& operator=(const KxmAliasPath&) = default;
    virtual ~KxmAliasPath();

    KxmSmartPtr<KxmElement> GetRootElement() const { return m_pzRoot; }
    std::string GetPathText() const { return m_strText; }
    // A root that is not deleted and a text that is not empty.
    bool IsValid() const;
    void Clear();

    // Same root object and the same text, byte for byte.
    bool operator==(const KxmAliasPath& other) const;
    bool operator!=(const KxmAliasPath& other) const { return !(*this == other); }
    // Same root and the other text continues this one after a slash.
    bool IsOwnerOf(const KxmAliasPath& other) const;

    // The same root, one more step: the alias index in decimal.
    KxmAliasPath Concatenate(uint64_t uIndex) const;
    // The path without its last step; a one-step path gives the empty path.
    KxmAliasPath GetOwnerPath() const;
    // The alias index after the last slash; 0 for a one-step path.
    uint64_t GetLastValue() const;
    // Head: the bytes before the first slash (all without one); rest: the
    // bytes after it. Each output may be null.
    static void SeparatePath(const std::string& strText, std::string* pstrHead, std::string* pstrRest);

    // The alias the path names, null when there is none. *pbOwnerLoaded
    // (when given) turns false when the search stopped in an owner whose
    // contents are not loaded, so that a gone alias can be told from one
    // that lies in an unloaded representation.
    KxmSmartPtr<KxmElementAlias> FindAlias(bool* pbOwnerLoaded) const;

    // "c<element id of the root component>/<text>"; the root must be a component.
    std::string ToString() const;

    // The text alone; the root is not archived with it.
    void Serialize(KxmArchive& ar);

private:
    KxmSmartPtr<KxmElement> m_pzRoot;
    std::string m_strText;
};

} // namespace mox

#endif
