// What the separation of version-2 bodies by volume or by element shares:
// the pre-processing, the inspection, making one body per element with an
// instance beside each instance of the source, the user attributes, and
// the removal of an emptied source.
#ifndef ST_SEPARATE_BODY_H
#define ST_SEPARATE_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// Degenerate wire curves removed, one surface per face, volumes unshared.
// 0; 11, 12, 13 the three steps.
int st_PreProcessForSeparateBody(_AX_BODY* pzBody);
// *pnVolume the volumes; *pbSingle 1 for a body that is one volume and
// nothing else; *pppzVolume (may be null) the volumes (ax_free). 0; 1 a
// null output ("NULL output"); 11 the volumes; 12 the top-level elements.
int st_CheckBodyHas1VolumeOnly(_AX_BODY* pzBody, int* pbSingle, int* pnVolume, AX_ELEMENT*** pppzVolume);
// The entry of a separation by volume: the outputs cleared, then the
// body's volumes and whether it is one volume only (as above). Failures
// are logged under acName: 1 a null body or count ("NULL pointer"); 11 the
// volumes.
int st_VolumesToSeparate(const char* acName, _AX_BODY* pzBody, int* pnBody, _AX_BODY*** pppzBody, int* pbSingle,
                         std::vector<AX_ELEMENT*>* pvpzVolume);
// A body for each element in order, appended to the model's bodies, with
// a copy of every instance of the source showing it; *pppzBody the new
// bodies (ax_free; null for none). 0; 1 null output ("NULL pointer"); 11
// the instances; 12 allocation; 22 a body; 23 appending it; 31 an
// instance copy.
int st_SeparateBodyForElement(_AX_BODY* pzBody, int nElement, AX_ELEMENT* const* apzElement,
                              _AX_BODY*** pppzBody);
// A copy of the instance under its parent, showing the content. 0; 1 null
// output ("NULL input"); 12 the parent; 18 the copy.
int st_CreateNewInstance(AX_ELEMENT* pzInstance, AX_ELEMENT* pzContent, AX_ELEMENT** ppzNew);
// The user attributes (type 23) of the source body copied onto the target.
// 0; 99.
int st_CopyUserAttributesInBody(_AX_BODY* pzSource, _AX_BODY* pzTarget);
// The source body, when the emptiness test chosen by switch 193 finds it
// empty, goes with its instances; *ppzBody null then. 0 also when it
// stays; 11 the test; 12, 13 the instances; 21 the removal.
int st_RemoveOriginalBody(_AX_BODY** ppzBody);

// The volume's name into 80 bytes, empty for a volume without one (the
// accessor's refusal is then taken back). 0; 1 no volume.
int st_GetVolumeNameOrEmpty(AX_ELEMENT* pzVolume, char* acName);
// The name of a new body: the first whole characters of the source name
// that leave room for the suffix within 79 bytes, then the suffix.
int st_SetSeparatedBodyName(_AX_BODY* pzBody, const char* acSource, const char* acSuffix);

#endif

// The per-body separation of the whole-model loops: the body holder, the
// use-assembly flag, the name mode, out the number of new bodies.
typedef int (*ST_SEPARATE_ONE_BODY)(_AX_BODY** ppzBody, int bUseAssembly, int iNameMode, int* pnNew);
// Every loaded body of the current model separated without removal, then
// each body that gave new bodies removed when empty, in table order. 0;
// the code of counting the bodies, of the allocation or of the walk; else
// the first non-zero code of the removals (an empty slot: "Invalid table
// created"), the later removals still tried.
int st_SeparateEveryLoadedBody(ST_SEPARATE_ONE_BODY pfSeparate, int bUseAssembly, int iNameMode);
