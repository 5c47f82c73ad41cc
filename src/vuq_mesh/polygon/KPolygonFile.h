// Polygons written out for inspection and read back: a one-line text form
// for logs, Wavefront OBJ files, and neutral debug files in which every
// polygon side is a line edge. Numbers are written and read in the classic
// locale. The writers other than ms_WriteObj report nothing to the caller:
// a failure is logged and leaves no file (files are written under a
// temporary name and renamed into place when complete).
#ifndef VUQ_MESH_K_POLYGON_FILE_H
#define VUQ_MESH_K_POLYGON_FILE_H

#include "vuq_mesh/polygon/KPolygon.h"

#include "hdr/ax_ElementRecord.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace mox {
class KxmPolygonSet;
}

namespace vuq {

// "f<face id>: p<polygon id>: (x,y,z) (x,y,z) ... " and an end of line.
void ms_PrintPolygon(std::ostream& os, const KPolygon& zPolygon);

// <strName>.log: "[ <strName> ]", one polygon line each, an empty line.
void ms_WritePolygonLog(const std::set<KPolygon*>& setPolygon, const std::string& strName);
void ms_WritePolygonLog(const std::vector<KPolygon*>& vpzPolygon, const std::string& strName);

// Every polygon's vertices (fixed, 8 decimals), then its face line; no
// vertex is shared between polygons.
void ms_WritePolygonsToObj(const std::vector<KPolygon*>& vpzPolygon, const std::string& strFile);

// A polygon set of data type 1 or 2 whose polygons have one loop each;
// 0, or 99 (logged) on failure.
int ms_WriteObj(const mox::KxmPolygonSet& zSet, const std::string& strFile);

// Lines of at most 255 characters ("v x y z", "f i j k ..." with at most
// 50 one-based indices) into polygons with both ids 0; other lines are
// skipped. A vertex line without exactly three numbers, or a face line
// with an index that is not a number or not a vertex read so far, is
// skipped and logged; a longer line ends the reading (logged).
void ms_ReadObj(const std::string& strFile, std::vector<KPolygon>& vPolygon);
// The same; vpzRead gets pointers to the polygons read, in order.
void ms_ReadObj(const std::string& strFile, std::vector<KPolygon>& vPolygon, std::vector<KPolygon*>& vpzRead);

// A line edge in the current body for each side, the closing one included,
// appended to vpzEdge; a side whose edge cannot be made is logged and
// skipped.
void ms_CreatePolygonEdges(const KPolygon& zPolygon, std::vector<AX_ELEMENT*>& vpzEdge);
// The polygons' side edges written as a neutral file, then deleted.
void ms_WritePolygonsToQox(const std::vector<KPolygon*>& vpzPolygon, const std::string& strFile);
// 2D point lists as polygons at z = 0, written the same way.
void ms_WriteUvPolygonsToQox(const std::vector<std::vector<KPoint2>>& vvPoint, const std::string& strFile);

} // namespace vuq

#endif
