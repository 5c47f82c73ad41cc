// Enclosed volume, triangle count and centre of gravity of a shell, a
// volume or a body from the meshes of their faces: the signed tetrahedra
// between a reference point and every mesh triangle add up to the volume.
#ifndef AX_CALCULATE_SHELL_VOLUME_H
#define AX_CALCULATE_SHELL_VOLUME_H

#include "hdr/ax_ElementRecord.h"

// adMeshTol: the tolerance pair the faces are meshed with. With bClosedOnly
// an open shell gives volume 0. With bRefGiven and adRef the tetrahedra
// share adRef, else the first mesh point met. pnTriangle and adGravity may
// be null; the centre is (0, 0, 0) when |volume| is within the zero
// tolerance. A face use with direction -1 (against the face's normal)
// counts negatively.
// 0; 1 "NULL Output"; 2 calculation tolerances; 11 closed query; 21 a face
// use failed (nothing is written but the zero volume).
int ax_CalculateShellVolume(const double adMeshTol[2], AX_ELEMENT* pzShell, int bClosedOnly, int bRefGiven,
                            const double adRef[3], double* pdVolume, int* pnTriangle, double adGravity[3]);
// The sums over the volume's shells and the body's volumes; a failing part
// is logged and counts as 0. 0; 1 "NULL Output"; 2 calculation tolerances.
int ax_CalculateVolumeVolume(const double adMeshTol[2], AX_ELEMENT* pzVolume, int bClosedOnly, int bRefGiven,
                             const double adRef[3], double* pdVolume, int* pnTriangle, double adGravity[3]);
int ax_CalculateBodyVolume(const double adMeshTol[2], AX_ELEMENT* pzBody, int bClosedOnly, int bRefGiven,
                           const double adRef[3], double* pdVolume, int* pnTriangle, double adGravity[3]);

// Closed shells only, the first mesh point as reference, no centre.
int ax_CalculateShellVolume(const double adMeshTol[2], AX_ELEMENT* pzShell, double* pdVolume, int* pnTriangle);
int ax_CalculateVolumeVolume(const double adMeshTol[2], AX_ELEMENT* pzVolume, double* pdVolume, int* pnTriangle);
int ax_CalculateBodyVolume(const double adMeshTol[2], AX_ELEMENT* pzBody, double* pdVolume, int* pnTriangle);

#endif
