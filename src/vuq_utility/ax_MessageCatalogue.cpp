#include "vuq_utility/ax_MessageCatalogue.h"

#include "vuq_utility/ax_StringUtil.h"

#include <cstddef>
#include <cstring>
#include <string>

namespace {

struct MessageEntry {
    int iNumber;
    int nPlaceholder;
    const char* acText;
};

// Sorted by number.
const MessageEntry s_azMessage[] = {
    {1, 0, "Reading a neutral file."},
    {2, 0, "Healing the model."},
    {3, 0, "Writing a neutral file."},
    {4, 0, "Healing one body."},
    {5, 0, "End of Reading a neutral file."},
    {6, 0, "End of Writing a neutral file."},
    {99, 0, ""},
    {101, 1, "     NUM. POINT    =(%s)"},
    {102, 1, "     NUM. CURVE    =(%s)"},
    {103, 1, "     NUM. SURFACE  =(%s)"},
    {104, 1, "     NUM. RELATION =(%s)"},
    {105, 1, "     NUM. FACE     =(%s)"},
    {106, 1, "     NUM. VOLUME   =(%s)"},
    {109, 1, "     NUM. ATR      =(%s)"},
    {110, 1, "            Nurbs           = (%s)"},
    {111, 1, "              Sub Nurbs     = (%s)"},
    {112, 1, "              Sub Line      = (%s)"},
    {113, 1, "              Sub Circle    = (%s)"},
    {114, 1, "              Sub Ellipse   = (%s)"},
    {115, 1, "              Sub Parabola  = (%s)"},
    {116, 1, "              Sub Hyperbola = (%s)"},
    {117, 1, "              Sub Degen     = (%s)"},
    {118, 1, "              Sub Uv        = (%s)"},
    {119, 1, "              Sub Bezier    = (%s)"},
    {120, 1, "            Line            = (%s)"},
    {121, 1, "            Circle          = (%s)"},
    {122, 1, "            Ellipse         = (%s)"},
    {123, 1, "            Nurbs           = (%s)"},
    {124, 1, "              Sub Nurbs     = (%s)"},
    {125, 1, "              Sub Plane     = (%s)"},
    {126, 1, "              Sub Sphere    = (%s)"},
    {127, 1, "              Sub Cylinder  = (%s)"},
    {128, 1, "              Sub Cone      = (%s)"},
    {129, 1, "              Sub Torus     = (%s)"},
    {130, 1, "              Sub Revolve   = (%s)"},
    {131, 1, "              Sub Tabyl     = (%s)"},
    {132, 1, "              Sub Bezier    = (%s)"},
    {133, 1, "            Plane           = (%s)"},
    {134, 1, "            Sphere          = (%s)"},
    {135, 1, "            Cylinder        = (%s)"},
    {136, 1, "            Cone            = (%s)"},
    {137, 1, "            Torus           = (%s)"},
    {138, 1, "            Revolve         = (%s)"},
    {139, 1, "            Tabcyl          = (%s)"},
    {140, 0, "## Element numbers in the original model ##"},
    {141, 0, "## Element numbers in the model after VUQ ##"},
    {142, 0, "   Unstitched an edge."},
    {143, 1, "## Succeeded to open file (%s) ##"},
    {144, 0, "   Removed a short curve"},
    {145, 0, "   Removed a sliver face"},
    {146, 1, "       ID=(%s)"},
    {147, 2, "   Renamed a body.      (%s) -> (%s)"},
    {148, 2, "   Renamed an assembly. (%s) -> (%s)"},
    {149, 1, "              Sub Uv3d      = (%s)"},
    {152, 2, "   Renamed an instance. (%s) -> (%s)"},
    {200, 1, " FileName          : %s "},
    {201, 1, " Date              : %s "},
    {202, 2, "    %s : %s"},
    {501, 1, "Cannot open the file to read. (%s)"},
    {502, 1, "Cannot open the file to write. (%s)"},
    {503, 0, "The file is empty"},
    {504, 0, "The file is corrupt"},
    {505, 0, "Unknown error"},
    {506, 0, "Cannot open the input file"},
    {507, 0, "The input file is corrupt"},
    {508, 0, "Cannot start CAD"},
    {511, 0, "Cannot open the output file"},
    {512, 0, "There is an empty part"},
    {513, 0, "There is an empty assembly"},
    {514, 0, "Conversion error occurred"},
    {515, 0, "stitch failure"},
    {516, 0, "trim failure"},
    {517, 0, "face is modified more than tolerance"},
    {518, 0, "broke G1 continuity between faces"},
    {519, 0, "assembly/body name was modified"},
    {520, 0, "a component or an instance was lost."},
    {521, 0, "a PMI was skipped."},
    {522, 0, "a property of PMI was lost."},
    {523, 0, "System/User defined property error"},
    {524, 0, "Invalid tolerance setting"},
    {525, 0, "Simplification failure"},
    {526, 0, "Memory Full"},
    {527, 0, "CAD API failure"},
    {528, 0, "Harness was translated as wire"},
    {529, 0, "There are free edges"},
    {530, 0, "cannot make surface periodic"},
    {531, 0, "negative weight remains"},
    {532, 0, "face with changed surface type"},
    {533, 0, "offset failure"},
    {534, 0, "a Kinematics conversion was skipped"},
    {1001, 1, "Reading an IGES file ... (%s)"},
    {1002, 2, "    Reading  Type (%s) DE (%s)"},
    {1003, 1, "Writing an IGES file ... (%s)"},
    {1004, 2, "    Writing  Type (%s) DE (%s)"},
    {1100, 2, "  Num. Circular Arc           (100) =(%s)  Error Num.=(%s)"},
    {1102, 2, "  Num. Composite Curve        (102) =(%s)  Error Num.=(%s)"},
    {1104, 2, "  Num. Conic Arc              (104) =(%s)  Error Num.=(%s)"},
    {1106, 2, "  Num. Copious                (106) =(%s)  Error Num.=(%s)"},
    {1108, 2, "  Num. Plane                  (108) =(%s)  Error Num.=(%s)"},
    {1110, 2, "  Num. Line                   (110) =(%s)  Error Num.=(%s)"},
    {1112, 2, "  Num. Parametric Curve       (112) =(%s)  Error Num.=(%s)"},
    {1114, 2, "  Num. Parametric Surface     (114) =(%s)  Error Num.=(%s)"},
    {1116, 2, "  Num. Point                  (116) =(%s)  Error Num.=(%s)"},
    {1118, 2, "  Num. Ruled Surface          (118) =(%s)  Error Num.=(%s)"},
    {1120, 2, "  Num. Revolution Surface     (120) =(%s)  Error Num.=(%s)"},
    {1122, 2, "  Num. Tabulated Cylinder     (122) =(%s)  Error Num.=(%s)"},
    {1124, 2, "  Num. Transformation Matrix  (124) =(%s)  Error Num.=(%s)"},
    {1126, 2, "  Num. B-Spline Curve         (126) =(%s)  Error Num.=(%s)"},
    {1128, 2, "  Num. B-Spline Surface       (128) =(%s)  Error Num.=(%s)"},
    {1140, 2, "  Num. Offset Surface         (140) =(%s)  Error Num.=(%s)"},
    {1141, 2, "  Num. Boundary               (141) =(%s)  Error Num.=(%s)"},
    {1142, 2, "  Num. Curve on Surface       (142) =(%s)  Error Num.=(%s)"},
    {1143, 2, "  Num. Bounded Surface        (143) =(%s)  Error Num.=(%s)"},
    {1144, 2, "  Num. Trimmed Surface        (144) =(%s)  Error Num.=(%s)"},
    {1186, 2, "  Num. Solid                  (186) =(%s)  Error Num.=(%s)"},
    {1190, 2, "  Num. Plane Surface          (190) =(%s)  Error Num.=(%s)"},
    {1192, 2, "  Num. Cylindrical Surface    (192) =(%s)  Error Num.=(%s)"},
    {1194, 2, "  Num. Conical Surface        (194) =(%s)  Error Num.=(%s)"},
    {1196, 2, "  Num. Spherical Surface      (196) =(%s)  Error Num.=(%s)"},
    {1198, 2, "  Num. Toroidal Surface       (198) =(%s)  Error Num.=(%s)"},
    {1308, 2, "  Num. Subfigure Definition   (308) =(%s)  Error Num.=(%s)"},
    {1314, 2, "  Num. Color Definition       (314) =(%s)  Error Num.=(%s)"},
    {1402, 2, "  Num. Associativity Instance (402) =(%s)  Error Num.=(%s)"},
    {1406, 2, "  Num. Property               (406) =(%s)  Error Num.=(%s)"},
    {1408, 2, "  Num. Subfigure Instance     (408) =(%s)  Error Num.=(%s)"},
    {1502, 2, "  Num. Vertex List            (502) =(%s)  Error Num.=(%s)"},
    {1504, 2, "  Num. Edge List              (504) =(%s)  Error Num.=(%s)"},
    {1508, 2, "  Num. Loop                   (508) =(%s)  Error Num.=(%s)"},
    {1510, 2, "  Num. Face                   (510) =(%s)  Error Num.=(%s)"},
    {1514, 2, "  Num. Shell                  (514) =(%s)  Error Num.=(%s)"},
    {1599, 2, "  Num. Other                        =(%s)  Error Num.=(%s)"},
    {1600, 2, "  Num. All                          =(%s)  Error Num.=(%s)"},
    {1603, 1, " Product ID from sending system          : %s"},
    {1605, 1, " Original System ID                      : %s"},
    {1606, 1, " Preprocessor Ver                        : %s"},
    {1612, 1, " Product ID for receiving system         : %s"},
    {1613, 1, " Model Space scale                       : %s"},
    {1614, 1, " Unit                                    : %s"},
    {1618, 1, " Date and Time of exchange file creation : %s"},
    {1619, 1, " Minimum user-intended resolution        : %s"},
    {1620, 1, " Approximate maximum coordinate value    : %s"},
    {1621, 1, " Name of author                          : %s"},
    {1622, 1, " Author's organization                   : %s"},
    {1623, 1, " Version of the file format standard     : %s"},
    {1625, 1, " Date and Time of the model update       : %s"},
    {1650, 1, " FileName                                : %s"},
    {1651, 1, " Date and Time of Reading IGES           : %s"},
    {1701, 2, "Ignored       Type (%s) DE =(%s)"},
    {1702, 2, "Not Supported Type (%s) DE =(%s)"},
    {1703, 3, "Not Supported Type (%s) Form (%s) DE =(%s)"},
    {1704, 1, "Invalid       DE =(%s)"},
    {1801, 1, "Cannot open the file to read. (%s)"},
    {1802, 1, "Cannot open the file to write. (%s)"},
    {1803, 0, "The file is empty"},
    {1804, 0, "The file is corrupt"},
    {1805, 0, "Internal Error"},
    {1810, 2, "Read Error    Type (%s) DE =(%s)"},
    {1820, 2, "Unknown       Type (%s) DE =(%s)"},
};

const MessageEntry* FindMessage(int iNumber)
{
    size_t nLow = 0;
    size_t nHigh = sizeof(s_azMessage) / sizeof(s_azMessage[0]);
    while (nLow < nHigh) {
        size_t nMid = (nLow + nHigh) / 2;
        if (s_azMessage[nMid].iNumber < iNumber)
            nLow = nMid + 1;
        else
            nHigh = nMid;
    }
    if (nLow < sizeof(s_azMessage) / sizeof(s_azMessage[0]) && s_azMessage[nLow].iNumber == iNumber)
        return &s_azMessage[nLow];
    return nullptr;
}

} // namespace

int ax_GetMessageString(int iNumber, int nArgument, const char* const* aacArgument, char* acBuffer)
{
    if (acBuffer == nullptr)
        return 1;
    const MessageEntry* pzEntry = FindMessage(iNumber);
    const char* acText = pzEntry != nullptr ? pzEntry->acText : "unknown message";
    const int nPlaceholder = pzEntry != nullptr ? pzEntry->nPlaceholder : 0;
    if (nPlaceholder > 0 && (nArgument != nPlaceholder || aacArgument == nullptr))
        return 1;

    // The texts hold no conversion but "%s": substitute by hand, so that an
    // argument can never be read as a format.
    std::string strOut;
    int iArgument = 0;
    for (const char* p = acText; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] == 's' && iArgument < nPlaceholder) {
            const char* acArgument = aacArgument[iArgument++];
            if (acArgument != nullptr)
                strOut += acArgument;
            ++p;
        } else {
            strOut += *p;
        }
    }
    if (ax_CopyMbcsString(strOut.c_str(), AX_MESSAGE_BUFFER_SIZE, acBuffer) != 0)
        return 1;
    return 0;
}
