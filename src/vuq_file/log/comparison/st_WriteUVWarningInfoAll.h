// The UV warnings of the comparison log: faces whose edges could not all be
// given UV curves.
#ifndef ST_WRITE_UV_WARNING_INFO_ALL_H
#define ST_WRITE_UV_WARNING_INFO_ALL_H

#include "hdr/ax_ElementRecord.h"

// The first warning of each face counts. With bWriteFaces (an assembly
// comparison) each face is written as "DiffWarningUV" around its reference
// points and counted by its component's side; without, nothing per face is
// written and every face counts as a target face. Then "DiffWarningUVNum".
// 0; 10 invalid input; 20 reading a warning; 30 a warning without face; 40
// the owner is no comp rep; 50 the component's side; 60 no difference-group
// function; 70 "DiffWarningUV"; 80 the reference points; 90 its closing
// tag; 100 "DiffWarningUVNum"; 99.
int st_WriteUVWarningInfoAll(int nAttr, AX_ELEMENT* const* apzAttr, int bWriteFaces);

#endif
