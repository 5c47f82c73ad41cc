// The well-known properties of components, the model, occurrence trees,
// occurrence instances and occurrences: a getter, a setter and a remover
// per property, each with its fixed key and value type over the typed
// property layer.
//
// Text getters take (buffer size, length out, buffer): the length is the
// full byte length, the buffer gets the longest run of whole characters
// that fits with its NUL; ask with size 0 and a null buffer first. Both
// may be null, and so may the output of the time-stamp getters (a test for
// presence) and of q3_GetOccInstTransform.
//
// Results: 0; -1 when absent (getters; q3_GetOccInstTransform gives the
// identity and 0 instead); 1 when a component setter's owner is no
// ordinary component (general, assem, part or user; the model's own
// component is none) and nothing is written; 99 for a null, wrong-kind or
// deleted owner or model, a value of another type under the key, or any
// other failure. Getters and removers read or remove the key on whatever
// element they are given. Model values live on the model's own component.
#ifndef Q3_COMPONENT_PROPERTY_H
#define Q3_COMPONENT_PROPERTY_H

#include "vuq_utility/ax_ConvertMaterialColor.h"

#include <cstdint>

namespace mox {
// Only pointers to these classes cross this interface, so incomplete types are enough here. A
// caller that hands a component or occurrence to the element functions at the end needs the full
// class definition, because the conversion to KxmElement* relies on knowing the base class.
class KxmComponent;
class KxmElement;
class KxmModelSession;
class KxmOccInst;
class KxmOccTree;
class KxmOccurrence;
} // namespace mox

// ---- Component ----
int q3_GetComponentNativeFileName(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
// Stored as text under "$NFName", the same key the model's setter uses on the model's own
// component. Because that component is refused here with 1, a model's file name has to be written
// through q3_SetModelNativeFileName.
int q3_SetComponentNativeFileName(mox::KxmComponent* pzComponent, const char* pcText);
// Removing a value that is not there also gives 0, so callers can clear a property without testing
// for it first. The same holds for the other removers.
int q3_RemoveComponentNativeFileName(mox::KxmComponent* pzComponent);
// An absent size gives -1 and leaves *piValue as it was, so test the result before using the
// number. Unlike the time-stamp outputs, piValue is not among those that may be null.
int q3_GetComponentNativeFileSize(mox::KxmComponent* pzComponent, int64_t* piValue);
// The size is kept as a 64-bit integer under "$NFSize", so files past 4 GB keep their length:
// 5000000000 comes back as 5000000000 and not cut to 32 bits.
int q3_SetComponentNativeFileSize(mox::KxmComponent* pzComponent, int64_t iValue);
int q3_RemoveComponentNativeFileSize(mox::KxmComponent* pzComponent);
int q3_GetComponentTargetFileName(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentTargetFileName(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentTargetFileName(mox::KxmComponent* pzComponent);
int q3_GetComponentDescription(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentDescription(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentDescription(mox::KxmComponent* pzComponent);
// With the 28-byte name "a rather long component name" and a buffer of 5, the buffer gets "a ra"
// and a NUL, while the length is still 28. A length of nBuffer or more therefore means the text
// was cut short, although the result is 0.
int q3_GetComponentName(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentName(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentName(mox::KxmComponent* pzComponent);
int q3_GetComponentConfigName(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentConfigName(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentConfigName(mox::KxmComponent* pzComponent);
int q3_GetComponentPartComment(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentPartComment(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentPartComment(mox::KxmComponent* pzComponent);
int q3_GetComponentPartDefinition(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentPartDefinition(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentPartDefinition(mox::KxmComponent* pzComponent);
int q3_GetComponentPartName(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
// Kept under "$PartName", apart from the "$Name" that q3_SetComponentName writes. Setting one
// leaves the other as it was, so code that renames a part has to decide which of them it means.
int q3_SetComponentPartName(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentPartName(mox::KxmComponent* pzComponent);
int q3_GetComponentPartNumber(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentPartNumber(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentPartNumber(mox::KxmComponent* pzComponent);
int q3_GetComponentPartVersion(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentPartVersion(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentPartVersion(mox::KxmComponent* pzComponent);
int q3_GetComponentPartRevision(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentPartRevision(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentPartRevision(mox::KxmComponent* pzComponent);
int q3_GetComponentPartSource(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentPartSource(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentPartSource(mox::KxmComponent* pzComponent);
int q3_GetComponentPartLayer(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentPartLayer(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentPartLayer(mox::KxmComponent* pzComponent);
int q3_GetComponentChangeHistory(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentChangeHistory(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentChangeHistory(mox::KxmComponent* pzComponent);
int q3_GetComponentMaterial(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentMaterial(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentMaterial(mox::KxmComponent* pzComponent);
int q3_GetComponentBinName(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentBinName(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentBinName(mox::KxmComponent* pzComponent);
int q3_GetComponentNativeCADSystem(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentNativeCADSystem(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentNativeCADSystem(mox::KxmComponent* pzComponent);
int q3_GetComponentNativeExecutedCADSystem(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
// Has its own key, "$NativeExecutedCADSystem", beside "$NativeCADSystem". Neither getter falls
// back on the other's value, so each is reported absent by itself.
int q3_SetComponentNativeExecutedCADSystem(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentNativeExecutedCADSystem(mox::KxmComponent* pzComponent);
int q3_GetComponentPermanentId(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentPermanentId(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentPermanentId(mox::KxmComponent* pzComponent);
int q3_GetComponentOrgCadInternalRevision(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetComponentOrgCadInternalRevision(mox::KxmComponent* pzComponent, const char* pcText);
int q3_RemoveComponentOrgCadInternalRevision(mox::KxmComponent* pzComponent);
// A null piTime asks whether the stamp exists: 0 when it does, -1 when it does not. With an output
// given, the result is still the only sign of absence, since any 64-bit number can be a stored
// stamp.
int q3_GetComponentNativeFileCreatedTime(mox::KxmComponent* pzComponent, int64_t* piTime);
// The stamp is signed and comes back unchanged, down to -1 and INT64_MIN. Storing -1 therefore
// makes the value present; use the remover to make it absent.
int q3_SetComponentNativeFileCreatedTime(mox::KxmComponent* pzComponent, int64_t iTime);
int q3_RemoveComponentNativeFileCreatedTime(mox::KxmComponent* pzComponent);
int q3_GetComponentNativeFileLastWriteTime(mox::KxmComponent* pzComponent, int64_t* piTime);
int q3_SetComponentNativeFileLastWriteTime(mox::KxmComponent* pzComponent, int64_t iTime);
int q3_RemoveComponentNativeFileLastWriteTime(mox::KxmComponent* pzComponent);

// ---- Model ----
int q3_GetModelNativeFileName(mox::KxmModelSession* pzModel, int nBuffer, int* pnLength, char* acBuffer);
// Written to the model's own component under "$NFName". q3_GetComponentNativeFileName reads the
// same text when it is given that component, so a change to the key must be made for both families
// together.
int q3_SetModelNativeFileName(mox::KxmModelSession* pzModel, const char* pcText);
int q3_RemoveModelNativeFileName(mox::KxmModelSession* pzModel);
int q3_GetModelNativeFileSize(mox::KxmModelSession* pzModel, int64_t* piValue);
int q3_SetModelNativeFileSize(mox::KxmModelSession* pzModel, int64_t iValue);
// The value goes from the model's own component. Sizes set on the ordinary components of the model
// sit on other elements under the same key and stay.
int q3_RemoveModelNativeFileSize(mox::KxmModelSession* pzModel);
int q3_GetModelTargetFileName(mox::KxmModelSession* pzModel, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetModelTargetFileName(mox::KxmModelSession* pzModel, const char* pcText);
int q3_RemoveModelTargetFileName(mox::KxmModelSession* pzModel);
int q3_GetModelDescription(mox::KxmModelSession* pzModel, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetModelDescription(mox::KxmModelSession* pzModel, const char* pcText);
// Since removers do not check the kind of component, q3_RemoveComponentDescription given the
// model's own component takes away this same value. Code that strips properties from a list of
// components should leave that one out if the model's description is to survive.
int q3_RemoveModelDescription(mox::KxmModelSession* pzModel);
int q3_GetModelNativeFileCreatedTime(mox::KxmModelSession* pzModel, int64_t* piTime);
// Takes the full signed 64-bit range, INT64_MIN included, as the component's time setter does; no
// number is set aside to mean "unknown".
int q3_SetModelNativeFileCreatedTime(mox::KxmModelSession* pzModel, int64_t iTime);
int q3_RemoveModelNativeFileCreatedTime(mox::KxmModelSession* pzModel);
int q3_GetModelNativeFileLastWriteTime(mox::KxmModelSession* pzModel, int64_t* piTime);
int q3_SetModelNativeFileLastWriteTime(mox::KxmModelSession* pzModel, int64_t iTime);
int q3_RemoveModelNativeFileLastWriteTime(mox::KxmModelSession* pzModel);

// ---- OccTree ----
int q3_GetOccTreeLengthUnit(mox::KxmOccTree* pzOccTree, double* pdValue);
// A plain double under "$LengthUnit", handed back exactly as given: 25.4 reads as 25.4.
int q3_SetOccTreeLengthUnit(mox::KxmOccTree* pzOccTree, double dValue);
int q3_RemoveOccTreeLengthUnit(mox::KxmOccTree* pzOccTree);
int q3_GetOccTreeColor(mox::KxmOccTree* pzOccTree, AX_MATERIAL_COLOR* pzColor);
// The colour is passed as its type together with its values, and both are stored. The key "$Color"
// also serves occurrence instances, but the tree and the instance are separate elements, so
// neither overwrites the other.
int q3_SetOccTreeColor(mox::KxmOccTree* pzOccTree, const AX_MATERIAL_COLOR* pzColor);
int q3_RemoveOccTreeColor(mox::KxmOccTree* pzOccTree);

// ---- OccInst ----
int q3_GetOccInstName(mox::KxmOccInst* pzOccInst, int nBuffer, int* pnLength, char* acBuffer);
// Uses "$Name" as components do, but on the instance itself. Naming an instance does not rename
// the component it places, and two instances of one component can carry different names.
int q3_SetOccInstName(mox::KxmOccInst* pzOccInst, const char* pcText);
int q3_RemoveOccInstName(mox::KxmOccInst* pzOccInst);
int q3_GetOccInstIdentification(mox::KxmOccInst* pzOccInst, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetOccInstIdentification(mox::KxmOccInst* pzOccInst, const char* pcText);
int q3_RemoveOccInstIdentification(mox::KxmOccInst* pzOccInst);
// Absence is told by -1, not by a default number in *piValue. The caller chooses what an instance
// without this value means, and the same goes for the sequence id and suppress getters.
int q3_GetOccInstDisplay(mox::KxmOccInst* pzOccInst, int* piValue);
int q3_SetOccInstDisplay(mox::KxmOccInst* pzOccInst, int iValue);
int q3_RemoveOccInstDisplay(mox::KxmOccInst* pzOccInst);
int q3_GetOccInstChildSeqId(mox::KxmOccInst* pzOccInst, int* piValue);
// Stored under "$OccInstChildSeqId" as a 32-bit integer.
int q3_SetOccInstChildSeqId(mox::KxmOccInst* pzOccInst, int iValue);
int q3_RemoveOccInstChildSeqId(mox::KxmOccInst* pzOccInst);
int q3_GetOccInstColor(mox::KxmOccInst* pzOccInst, AX_MATERIAL_COLOR* pzColor);
int q3_SetOccInstColor(mox::KxmOccInst* pzOccInst, const AX_MATERIAL_COLOR* pzColor);
int q3_RemoveOccInstColor(mox::KxmOccInst* pzOccInst);
// On -1 the output keeps what the caller put there: an int preset to 42 is still 42. Presetting it
// is thus a simple way to supply a default.
int q3_GetOccInstSuppress(mox::KxmOccInst* pzOccInst, int* piValue);
int q3_SetOccInstSuppress(mox::KxmOccInst* pzOccInst, int iValue);
int q3_RemoveOccInstSuppress(mox::KxmOccInst* pzOccInst);
int q3_GetOccInstDescription(mox::KxmOccInst* pzOccInst, int nBuffer, int* pnLength, char* acBuffer);
int q3_SetOccInstDescription(mox::KxmOccInst* pzOccInst, const char* pcText);
int q3_RemoveOccInstDescription(mox::KxmOccInst* pzOccInst);
int q3_GetOccInstTransform(mox::KxmOccInst* pzOccInst, double adTransform[16]);
// The 16 numbers are stored and returned in the order given, with no transposing. A move by (5, 6,
// 7) has them at indices 3, 7 and 11, the end of each of the first three groups of four.
int q3_SetOccInstTransform(mox::KxmOccInst* pzOccInst, const double adTransform[16]);
// Afterwards the getter answers 0 with the identity, the same as for a stored identity. The getter
// alone cannot show whether a transform was ever set.
int q3_RemoveOccInstTransform(mox::KxmOccInst* pzOccInst);

// ---- Occurrence ----
int q3_GetOccurrenceOrgCadElementId(mox::KxmOccurrence* pzOcc, int nBuffer, int* pnLength, char* acBuffer);
// Goes under "$OrgCadElemId" on the occurrence itself, so two occurrences of one component can
// hold different ids.
int q3_SetOccurrenceOrgCadElementId(mox::KxmOccurrence* pzOcc, const char* pcText);
int q3_RemoveOccurrenceOrgCadElementId(mox::KxmOccurrence* pzOcc);

// ---- Element: the text as a new copy (caller frees with ax_free) ----
int q3_GetElementOrgCadOwnerId(mox::KxmElement* pzElem, char** ppcText);
// Works on any kind of element, so there is no check for ordinary components and no result of 1.
// The key is "$orgCadOwnerId" with a small first letter, unlike the other keys here; spelling it
// with a capital would be another property.
int q3_SetElementOrgCadOwnerId(mox::KxmElement* pzElem, const char* pcText);
int q3_RemoveElementOrgCadOwnerId(mox::KxmElement* pzElem);

#endif
