// Class casts between the raw pointers of the format-3 element interface,
// for callers that cannot use the object model's casts. Each gives its
// argument back when the object is of the target class (or derives from
// it), else null; null gives null. No result code, nothing recorded.
#ifndef Q3_CAST_ELEMENT_H
#define Q3_CAST_ELEMENT_H

namespace mox {
class KxmAttribute;
class KxmComponent;
class KxmCompRep;
class KxmElement;
class KxmElementOwner;
class KxmImportedElementBase;
class KxmOccInst;
class KxmOccTree;
class KxmOccurrence;
} // namespace mox

mox::KxmElement* q3_CastAttributeToElement(mox::KxmAttribute* pzObject);
mox::KxmElement* q3_CastCompRepToElement(mox::KxmCompRep* pzObject);
mox::KxmElement* q3_CastComponentToElement(mox::KxmComponent* pzObject);
mox::KxmElement* q3_CastElementOwnerToElement(mox::KxmElementOwner* pzObject);
mox::KxmElement* q3_CastElementReferenceToElement(mox::KxmImportedElementBase* pzObject);
mox::KxmElement* q3_CastOccInstToElement(mox::KxmOccInst* pzObject);
mox::KxmElement* q3_CastOccTreeToElement(mox::KxmOccTree* pzObject);
mox::KxmElement* q3_CastOccurrenceToElement(mox::KxmOccurrence* pzObject);

mox::KxmElementOwner* q3_CastCompRepToElementOwner(mox::KxmCompRep* pzObject);
mox::KxmElementOwner* q3_CastComponentToElementOwner(mox::KxmComponent* pzObject);
mox::KxmElementOwner* q3_CastOccTreeToElementOwner(mox::KxmOccTree* pzObject);

// A B-rep is a comp rep of comp-rep type 0.
mox::KxmCompRep* q3_CastBrepToCompRep(mox::KxmCompRep* pzObject);
mox::KxmCompRep* q3_CastElementOwnerToCompRep(mox::KxmElementOwner* pzObject);
mox::KxmCompRep* q3_CastElementToCompRep(mox::KxmElement* pzObject);

mox::KxmComponent* q3_CastElementOwnerToComponent(mox::KxmElementOwner* pzObject);
mox::KxmComponent* q3_CastElementToComponent(mox::KxmElement* pzObject);

mox::KxmOccTree* q3_CastElementOwnerToOccTree(mox::KxmElementOwner* pzObject);
mox::KxmOccTree* q3_CastElementToOccTree(mox::KxmElement* pzObject);

mox::KxmAttribute* q3_CastElementToAttribute(mox::KxmElement* pzObject);
mox::KxmImportedElementBase* q3_CastElementToElementReference(mox::KxmElement* pzObject);
mox::KxmOccInst* q3_CastElementToOccInst(mox::KxmElement* pzObject);
mox::KxmOccurrence* q3_CastElementToOccurrence(mox::KxmElement* pzObject);

// The comp rep itself when its comp-rep type is B-rep (0); null for any
// other type and for an object that is no comp rep.
mox::KxmCompRep* q3_CastCompRepToBrep(mox::KxmCompRep* pzObject);

#endif
