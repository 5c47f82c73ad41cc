// Extracted volumes: a new volume of the target body whose shell holds
// copies of a connected face group (turned inside out on request) and caps
// that close the group's openings, so that the void of a hole becomes a
// body part of its own. The caps are the faces the face removal with fix
// makes when the group is taken out of a copy of its surroundings in a
// work body that is removed again.
//
// Every operation returns 0 on success and 99 when an exception reached
// it. The current body is the same before and after, on every path.
// Single-threaded: the current body and the opposite-edge-pair validator
// change for the duration.
#ifndef SP_CREATE_EXTRACTED_VOLUME_4_ALL_HOLES_IN_BODY_H
#define SP_CREATE_EXTRACTED_VOLUME_4_ALL_HOLES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// One volume per round hole (type 504), general pocket hole (513) or
// general through hole (512) of the body, named "Hole_%d",
// "GeneralPocketHole_%d" or "GeneralThroughHole_%d" by the attribute's
// index. A null target builds each in the hole's own body. A failing hole
// is logged and the next follows. Listing failure: 11 for round holes, 99
// for the general kinds.
int sp_CreateExtractedVolume4AllHolesInBody(AX_ELEMENT* pzBody, AX_ELEMENT* pzTargetBody, int bAddFaceGroup,
                                            int bAddCapFaces);
int sp_CreateExtractedVolume4AllGeneralPocketHolesInBody(AX_ELEMENT* pzBody, AX_ELEMENT* pzTargetBody,
                                                         int bAddFaceGroup, int bAddCapFaces);
int sp_CreateExtractedVolume4AllGeneralThroughHolesInBody(AX_ELEMENT* pzBody, AX_ELEMENT* pzTargetBody,
                                                          int bAddFaceGroup, int bAddCapFaces);

// The volume of one hole attribute, the group's faces turned inside out.
// Round hole: 11 its faces could not be read, 12 the volume failed. The
// general kinds take the faces as their removal would (which may divide
// partly used faces); any failure is 99.
int sp_CreateExtractedVolume4Hole(AX_ELEMENT* pzHole, AX_ELEMENT* pzTargetBody, int bAddFaceGroup,
                                  int bAddCapFaces, const char* pcVolumeName, AX_ELEMENT** ppzVolume);
int sp_CreateExtractedVolume4GeneralPocketHole(AX_ELEMENT* pzHole, AX_ELEMENT* pzTargetBody, int bAddFaceGroup,
                                               int bAddCapFaces, const char* pcVolumeName,
                                               AX_ELEMENT** ppzVolume);
int sp_CreateExtractedVolume4GeneralThroughHole(AX_ELEMENT* pzHole, AX_ELEMENT* pzTargetBody, int bAddFaceGroup,
                                                int bAddCapFaces, const char* pcVolumeName,
                                                AX_ELEMENT** ppzVolume);

// The volume of a connected face group in pzBody (null: the faces' common
// body). bInvert uses each face inside out (the caps keep the removal's
// side; without it the caps are turned). With an attribute name (not
// empty) and value, every cap copy carries that user attribute. The volume
// is named pcVolumeName cut to 79 bytes at a character boundary, or
// "ExtractedVol_%ld" by its id; *ppzVolume (may be null) only on success.
// Neither flag set: 0, nothing done. Codes: 1 no current body or faces not
// connected; 11 classification; 21, 22 work body; 23 caps (also a changed
// border); 31, 32 target body; 41 to 46 volume, shell and face copies; 51
// to 55 cap copies and stitching; 56 the group and its caps stay open; 61
// the sense check; 99. A failure leaves the target body as it was: from 41
// on the volume, its shell and every face made for it (with the edges and
// vertices no other face uses) are deleted again.
int ax_CreateExtractedVolume4FaceGroup(int nFace, AX_ELEMENT** apzFace, AX_ELEMENT* pzBody, int bAddFaceGroup,
                                       int bInvert, int bAddCapFaces, int bUseOppositeEdgePairValidater,
                                       const char* pcAttrName, const char* pcAttrValue,
                                       const char* pcVolumeName, AX_ELEMENT** ppzVolume);
// No validator, no cap attribute.
int ax_CreateExtractedVolume4FaceGroup(int nFace, AX_ELEMENT** apzFace, AX_ELEMENT* pzBody, int bAddFaceGroup,
                                       int bInvert, int bAddCapFaces, const char* pcVolumeName,
                                       AX_ELEMENT** ppzVolume);

#endif
