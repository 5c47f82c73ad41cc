// Creating the polygon-representation children of a representation and
// listing them. New elements are made in the representation's object
// family and entered into its scope; the lists follow the scope's order.
#ifndef MOG_HANDLE_COMP_REP_H
#define MOG_HANDLE_COMP_REP_H

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmCompRep;
class KxmElement;
class KxmMultiPoint;
class KxmMultiPolyline;

// "!pzOwner.IsNull()" for a null owner.
KxmSmartPtr<KxmMultiPoint> MogCreateMultiPoint(const KxmSmartPtr<KxmCompRep>& pzOwner);
// With the layout set (KxmEnumPolylineSetType).
KxmSmartPtr<KxmMultiPolyline> MogCreateMultiPolyline(const KxmSmartPtr<KxmCompRep>& pzOwner, int32_t eType);
// MogCreatePolygonVolume lives with the polygon volume.

// The number of children of the class; pvzElements, when given, is emptied
// and receives them in scope order.
uint32_t MogGetCompRepAllMultiPoint(const KxmSmartPtr<KxmCompRep>& pzOwner,
                                    std::vector<KxmSmartPtr<KxmElement>>* pvzElements);
uint32_t MogGetCompRepAllMultiPolyline(const KxmSmartPtr<KxmCompRep>& pzOwner,
                                       std::vector<KxmSmartPtr<KxmElement>>* pvzElements);
uint32_t MogGetCompRepAllPolygonVolume(const KxmSmartPtr<KxmCompRep>& pzOwner,
                                       std::vector<KxmSmartPtr<KxmElement>>* pvzElements);

} // namespace mox

#endif
