// Reference lines kept as attributes of a body or an assembly: a half line
// (type 40) starts at its origin and runs along its direction, an infinite
// line (type 41) runs through the origin both ways. The data are text
// properties: "NAME", "ORIGIN" and "DIR" ("%25.16E" three times) and
// "DISP" (six "%8ld" values: layer, display, pick, line type, line width,
// colour id). The material colour is also kept as "$Color", which wins
// over the colour id, and the layer as the attribute's format-3 layer,
// which wins over slot 0.
//
// Both members of each pair take the same arguments; all but the creating
// and listing ones take any line attribute. Names handed out are ax_calloc
// texts that the caller frees with ax_free.
#ifndef AX_HANDLE_HALF_INFINITE_LINE_H
#define AX_HANDLE_HALF_INFINITE_LINE_H

#include "hdr/ax_ElementRecord.h"

#include "vuq_utility/ax_ConvertMaterialColor.h"

enum : int { AX_ATTR_TYPE_HALF_LINE = 40, AX_ATTR_TYPE_INFINITE_LINE = 41 };

// Result codes besides 0.
enum : int {
    AX_HILINE_RC_NULL = 1,           // "input null pointer"
    AX_HILINE_RC_OWNER = 2,          // the owner's type, or "model is not set as owner"
    AX_HILINE_RC_ID = 3,             // largest id or id look-up
    AX_HILINE_RC_ID_USED = 4,        // the id belongs to an attribute of another type
    AX_HILINE_RC_ZERO_DIRECTION = 5, // "direction vector length is zero"
    AX_HILINE_RC_CREATE = 6,
    AX_HILINE_RC_PROPERTY = 7,   // adding the texts (the new attribute is deleted)
    AX_HILINE_RC_READ = 11,      // reading a text
    AX_HILINE_RC_COUNT = 12,     // "Invalid number of properties set"
    AX_HILINE_RC_DATA = 13,      // "Invalid data set"
    AX_HILINE_RC_WRITE = 21,     // writing a text
    AX_HILINE_RC_INDEX = 31,     // "Invalid index"
    AX_HILINE_RC_EXCEPTION = 99, // colour and layer steps
};

// ax_CreateHalfLine / ax_CreateInfiniteLine: id below 0 the owner's next;
// an id already used by a line of the type hands that line out unchanged.
// A null name, origin or direction gives "", (0, 0, 0), (0, 0, 1); every
// display value is -1. The getters of data, name, origin and direction
// fill only the outputs given; display values are read by index 0..5.
int ax_CreateHalfLine(int iId, AX_ELEMENT* pzOwner, const char* acName, const double adOrigin[3], const double adDir[3],
                      AX_ELEMENT** ppzLine);
int ax_GetAllHalfLine(int* pnLine, AX_ELEMENT*** papzLine);
int ax_GetHalfLineData(AX_ELEMENT* pzLine, char** pacName, double adOrigin[3], double adDir[3]);
int ax_GetHalfLineName(AX_ELEMENT* pzLine, char** pacName);
int ax_GetHalfLineOrigin(AX_ELEMENT* pzLine, double adOrigin[3]);
int ax_GetHalfLineDirection(AX_ELEMENT* pzLine, double adDir[3]);
int ax_GetHalfLineDispAttr(AX_ELEMENT* pzLine, int iIndex, int* piValue);
int ax_GetHalfLineLayer(AX_ELEMENT* pzLine, int* piLayer);
int ax_GetHalfLineMaterialColor(AX_ELEMENT* pzLine, AX_MATERIAL_COLOR* pzColor, int* pbFound);
int ax_GetHalfLineMaterialColorRgb(AX_ELEMENT* pzLine, double* pdRed, double* pdGreen, double* pdBlue, int* pbFound);
int ax_SetHalfLineData(AX_ELEMENT* pzLine, const char* acName, const double adOrigin[3], const double adDir[3]);
int ax_SetHalfLineName(AX_ELEMENT* pzLine, const char* acName);
int ax_SetHalfLineOrigin(AX_ELEMENT* pzLine, const double adOrigin[3]);
int ax_SetHalfLineDirection(AX_ELEMENT* pzLine, const double adDir[3]);
int ax_SetHalfLineDispAttr(AX_ELEMENT* pzLine, int iIndex, int iValue);
int ax_SetHalfLineLayer(AX_ELEMENT* pzLine, int iLayer);
int ax_SetHalfLineMaterialColor(AX_ELEMENT* pzLine, AX_MATERIAL_COLOR zColor);
int ax_RemoveHalfLineMaterialColor(AX_ELEMENT* pzLine);

int ax_CreateInfiniteLine(int iId, AX_ELEMENT* pzOwner, const char* acName, const double adOrigin[3],
                          const double adDir[3], AX_ELEMENT** ppzLine);
int ax_GetAllInfiniteLine(int* pnLine, AX_ELEMENT*** papzLine);
int ax_GetInfiniteLineData(AX_ELEMENT* pzLine, char** pacName, double adOrigin[3], double adDir[3]);
int ax_GetInfiniteLineName(AX_ELEMENT* pzLine, char** pacName);
int ax_GetInfiniteLineOrigin(AX_ELEMENT* pzLine, double adOrigin[3]);
int ax_GetInfiniteLineDirection(AX_ELEMENT* pzLine, double adDir[3]);
int ax_GetInfiniteLineDispAttr(AX_ELEMENT* pzLine, int iIndex, int* piValue);
int ax_GetInfiniteLineLayer(AX_ELEMENT* pzLine, int* piLayer);
int ax_GetInfiniteLineMaterialColor(AX_ELEMENT* pzLine, AX_MATERIAL_COLOR* pzColor, int* pbFound);
int ax_GetInfiniteLineMaterialColorRgb(AX_ELEMENT* pzLine, double* pdRed, double* pdGreen, double* pdBlue,
                                       int* pbFound);
int ax_SetInfiniteLineData(AX_ELEMENT* pzLine, const char* acName, const double adOrigin[3], const double adDir[3]);
int ax_SetInfiniteLineName(AX_ELEMENT* pzLine, const char* acName);
int ax_SetInfiniteLineOrigin(AX_ELEMENT* pzLine, const double adOrigin[3]);
int ax_SetInfiniteLineDirection(AX_ELEMENT* pzLine, const double adDir[3]);
int ax_SetInfiniteLineDispAttr(AX_ELEMENT* pzLine, int iIndex, int iValue);
int ax_SetInfiniteLineLayer(AX_ELEMENT* pzLine, int iLayer);
int ax_SetInfiniteLineMaterialColor(AX_ELEMENT* pzLine, AX_MATERIAL_COLOR zColor);
int ax_RemoveInfiniteLineMaterialColor(AX_ELEMENT* pzLine);

#endif
