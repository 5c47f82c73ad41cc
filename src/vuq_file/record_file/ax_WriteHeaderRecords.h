// The records of a neutral record file that describe the file and its
// bodies rather than geometry: the file header after the file head, the
// body information block that opens a body block, and the optional preview
// block with a coarse mesh of the body.
//
// Every writer builds its lines in memory and writes them with one checked
// call, so a failure leaves nothing of the record in the file.
#ifndef AX_WRITE_HEADER_RECORDS_H
#define AX_WRITE_HEADER_RECORDS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_file/record_file/ax_RecordLayout.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

// The 30 lines of the file header of the current model (its version-1 form
// below output version 2). The model's values are written as the accessors
// give them. A kernel or CAD record is written in the ANSI code page.
// Switches above 35 keep their values (ax_FormatSwitchLine). 0; 1 no
// current model ("NULL Pointer"); 2 a kernel or CAD record holds a line
// break (nothing written); 41 the write failed ("file writing error").
int ax_wrthed(FILE* pzFile);

// The body information block, the preview block when switch 142
// WRITE_PREVIEW_DATA is on and the body has a preview mesh, "  99", and a
// flush. 0; 1 the information block; 2 the preview block; 41 writing, 42
// flushing the "  99" (message 502 for both).
int ax_WriteBodyHeader(_AX_BODY* pzBody, FILE* pzFile);

// ---- Preview mesh ----

// A preview mesh as the preview block writes it. Point and polygon indexes
// count from 0.
struct KelPreviewPolygon {
    std::array<int32_t, 5> aiAttr{};
    std::vector<std::vector<int32_t>> vvLoop;
};
struct KelPreviewMesh {
    std::vector<std::array<double, 3>> vzPoint;
    std::vector<KelPreviewPolygon> vzPolygon;
    std::vector<std::vector<int32_t>> vvFace;
};

// The preview block of a mesh: the head "     105" with the sub-record
// count, the point and facet sub-records and, when bWithFaces and the mesh
// has faces, the face sub-record, then "  9". Appended to the text.
void ax_FormatPreviewBlock(const KelPreviewMesh& zMesh, bool bWithFaces, KelRecordText* pzText);

// The body's preview mesh. *pbHas 0 when the body has none. 0; 1 null
// arguments; 2 the mesh cannot be read; 3 its polygons or faces are
// inconsistent (a negative count, or a count without its array), so it
// cannot be written faithfully. Polygon attributes 5 to 7 are not part
// of the record.
int ax_ReadBodyPreviewMesh(_AX_BODY* pzBody, int* pbHas, KelPreviewMesh* pzMesh);

#endif
