// Brings the model-level data that elements only point at (material colours,
// files attached to the model, element-reference relations described by
// aliases) from one model session into another, for moves and clones of
// representation contents between models.
#ifndef KXM_MODEL_MERGE_H
#define KXM_MODEL_MERGE_H

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmHatchingPattern.h"

#include <map>

namespace mox {

class KxmCompRep;
class KxmElementMap;
class KxmObject;
class KxmObjectFamily;

// Patterns by identity.
struct KxmHatchingPatternPtrLess {
    bool operator()(const KxmHatchingPatternPtr& a, const KxmHatchingPatternPtr& b) const
    {
        return std::less<const KxmHatchingPattern*>()(a.Get(), b.Get());
    }
};
// Source pattern to the destination pattern that stands for it.
using KxmHatchingPatternMap = std::map<KxmHatchingPatternPtr, KxmHatchingPatternPtr, KxmHatchingPatternPtrLess>;

// Every material colour of the source session is registered in the
// destination, in the source's order.
void MogMergeMaterialColor(const KxmModelSessionPtr& pzSource, const KxmModelSessionPtr& pzDestination);

// Every hatching pattern of the source model has an equal one in the
// destination model afterwards (a copy when it had none); the map gets the
// pair for each source pattern, in the source's order.
void MogMergeHatchingPatternContainer(const KxmModelSessionPtr& pzSource, const KxmModelSessionPtr& pzDestination,
                                      KxmHatchingPatternMap* pmapPattern);

// The element's hatching-pattern properties point at the patterns the map
// gives for them (an empty map keeps each pattern); the element moves into
// the family. Other objects, and elements with no stored property but their
// persistent id, are left alone. A pattern the map has no entry for stays.
void MogOverWriteHatchingPatternProperty(const KxmSmartPtr<KxmObject>& pzObject, KxmObjectFamily* pzFamily,
                                         const KxmHatchingPatternMap& mapPattern);

// Every file attached to the source model exists in the destination model
// afterwards; a file whose id the destination has already is left as it is.
void MogMergeModelAttachedFile(const KxmModelSessionPtr& pzSource, const KxmModelSessionPtr& pzDestination);

// For each alias of the original representation that resolves to elements,
// the element map's copy of them takes over their element-reference
// relations. Both representations must be loaded.
void MogCopyElementReferenceOfPointerElementProperty(const KxmSmartPtr<KxmCompRep>& pzOriginalPointee,
                                                     const KxmSmartPtr<KxmCompRep>& pzNewPointee,
                                                     KxmElementMap* pzElementMap);

} // namespace mox

#endif
