// Reading the preview block (105) of a body header of a neutral record
// file into the body's preview mesh: its points, its polygons (facets) and
// the mesh faces that group them. A body that has a preview mesh already
// keeps it as it is; the block is then read past.
//
// Counts are checked against what is left of the file before they size
// anything, and point and polygon numbers against the mesh before they
// index it.
#ifndef AX_READ_PREVIEW_DATA_H
#define AX_READ_PREVIEW_DATA_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

namespace mox {
class KxmPolygonVolume;
}

// nCount sub-records and the closing line. 0; 11 the body's mesh cannot be
// read, or a sub-record head line missing; 22, 24, 25 the point, facet or
// face sub-record; 29 a sub-record kind the block has not ("Illegal
// HdrCode in Body-Header"); 51 the closing line missing or not the group
// end.
int ax_ReadPreviewData(_AX_BODY* pzBody, int bSkip, FILE* pzFile, int nCount);

// The sub-records after their head line; with bSkip their lines are read
// past. Codes: 1, 2, 3 null body, file or output; 11 the body's mesh.
// Points: 91 "MeshN already exists"; 21, 32 the count line, a point line
// missing or bad (a count the file cannot hold is 21); 13 the mesh not
// made, 14 not taken by the body.
int st_ReadPntPreview(int iNumber, _AX_BODY* pzBody, int bSkip, FILE* pzFile, mox::KxmPolygonVolume** ppzMesh);
// Facets: 12 "No mesh data exists"; 14 "No mesh point data exists"; 16
// "mesh polygon data already exists"; 21, 41, 44 the count, a polygon or
// loop line, a vertex line missing or bad; 32 the polygons refused (a
// point number outside the mesh's points).
int st_ReadFacetPreview(int iNumber, _AX_BODY* pzBody, int bSkip, FILE* pzFile, mox::KxmPolygonVolume** ppzMesh);
// Faces: 12 "No mesh data exists"; 13 "mesh face data already exists"; 21,
// 31, 33 the count, a face line, a polygon-number line missing or bad; 24
// the faces refused (a polygon number outside the mesh's polygons).
int st_ReadFacePreview(int iNumber, _AX_BODY* pzBody, int bSkip, FILE* pzFile, mox::KxmPolygonVolume** ppzMesh);

#endif
