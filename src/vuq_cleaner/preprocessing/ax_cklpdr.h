// Loop directions: the loops of each face aligned with its surface
// direction and the face-use senses of each shell made consistent; and the
// UV-connection check, which flips the direction flags of UV curves whose
// ends do not meet their neighbour in loop order.
#ifndef AX_CKLPDR_H
#define AX_CKLPDR_H

#include "hdr/ax_ElementRecord.h"

struct ST_LOOP_DIRECTION_OPTIONS {
    int maintainFaceDir;
    int modifyUvcOption1;
    int modifyUvcOption2;
    int checkTFaceSense;
    int unstitchBadEdge;
};

// 0; 1 null options ("NULL pointer"); a walk's non-zero result (pushed).
int st_FixLoopDirecionAllInBody(AX_ELEMENT* pzBody, const ST_LOOP_DIRECTION_OPTIONS* pzOptions);
int st_AlignLoopAndSurfaceDirection(AX_ELEMENT* pzFace, int64_t lOptions);
int st_CheckTFaceSenseInShell2(AX_ELEMENT* pzShell, int64_t lOptions);

// checkTFaceSense is clamped to at most 2.
int ax_FixLoopDirectionInBody2(AX_ELEMENT* pzBody, int iMaintainFaceDir, int iModifyUvcOption1,
                               int iModifyUvcOption2, int iCheckTFaceSense, int iUnstitchBadEdge);
int ax_FixLoopDirectionInBody(AX_ELEMENT* pzBody, int iMaintainFaceDir, int iCheckTFaceSense);

// Every loaded body of the current model; the options as given.
int ax_cklpdr4(int iMaintainFaceDir, int iModifyUvcOption1, int iModifyUvcOption2, int iCheckTFaceSense,
               int iUnstitchBadEdge);
int ax_cklpdr3(int iMaintainFaceDir, int iModifyUvcOption1, int iCheckTFaceSense);
int ax_cklpdr2(int iMaintainFaceDir, int iCheckTFaceSense);
int ax_cklpdr(int iMaintainFaceDir);
// ax_cklpdr2 with switch 110 MAINTAIN_FACE_DIR and 0.
int ax_cklpdrBySwitch();

// The UV-connection check of one face. 0; 1 a UV curve without 2D geometry
// (no record), an illegal direction flag or two degenerate UV curves in a
// row before a loop's first; a failing accessor's code (pushed).
int Check_UV_Conect(AX_ELEMENT* pzFace);
// Every face of every loaded body (error mode 0).
int ax_CheckUvConnectAll();

#endif
