// The text of the legacy neutral record files (versions 1 and 2), shared by
// their writers and readers: group and record codes, the structural lines,
// the fixed-width number forms, the record text that writers build in
// memory before it reaches a file, the checked writes, the switch lines of
// the file header and the line reader.
//
// Numbers are always formatted and scanned with the "C" numeric
// conventions and 32-bit integers ("%8" PRId32 where the files say "%8ld"),
// so a file has the same bytes on every machine and in every locale.
//
// A record is built whole in a KelRecordText and written with one checked
// call: a record that cannot be completed never reaches the file, and a
// failed write is reported, never taken for success.
#ifndef AX_RECORD_LAYOUT_H
#define AX_RECORD_LAYOUT_H

#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

// ---- Codes ----

// First lines of the files, group heads and block codes.
enum AX_RECORD_GROUP_CODE : int32_t {
    AX_RECORD_FILE_V1 = 100,
    AX_RECORD_FILE_V2 = 101,
    AX_RECORD_GROUP_ASSEMBLY = 102,
    AX_RECORD_GROUP_MODEL_ATTRIBUTE = 103,
    AX_RECORD_BODY_INFO = 104,
    AX_RECORD_GROUP_PREVIEW = 105,
    AX_RECORD_GROUP_POINT = 200,
    AX_RECORD_GROUP_CURVE = 300,
    AX_RECORD_GROUP_SURFACE = 400,
    AX_RECORD_GROUP_RELATION_V1 = 500,
    AX_RECORD_GROUP_RELATION_V2 = 501,
    AX_RECORD_GROUP_FACE_V1 = 600,
    AX_RECORD_GROUP_FACE_V2 = 601,
    AX_RECORD_GROUP_VOLUME = 700,
    AX_RECORD_GROUP_PRIMITIVE = 800,
    AX_RECORD_GROUP_HISTORY = 900,
    AX_RECORD_GROUP_ATTRIBUTE = 1000,
};

// Codes of the records inside the groups.
enum AX_RECORD_CODE : int32_t {
    AX_RECORD_POINT = 201,
    AX_RECORD_NURBS_CURVE = 301,
    AX_RECORD_LINE = 302,
    AX_RECORD_CIRCLE = 303,
    AX_RECORD_ELLIPSE = 304,
    AX_RECORD_NURBS_SURFACE = 401,
    AX_RECORD_PLANE = 402,
    AX_RECORD_SPHERE = 403,
    AX_RECORD_CYLINDER = 404,
    AX_RECORD_CONE = 405,
    AX_RECORD_TORUS = 406,
    AX_RECORD_REVOLUTION = 407,
    AX_RECORD_TABCYL = 408,
    // Primitive records are 800 + the primitive type; the dummy is 899.
    AX_RECORD_PRIMITIVE_BASE = 800,
    AX_RECORD_PRIMITIVE_DUMMY = 899,
};

// Record kinds of the 102 group.
enum AX_RECORD_ASSEMBLY_KIND : int32_t {
    AX_RECORD_KIND_BODY = 0,
    AX_RECORD_KIND_ASSEMBLY = 1,
    AX_RECORD_KIND_INSTANCE = 2,
};

// Sub-record kinds of the preview block.
enum AX_RECORD_PREVIEW_KIND : int32_t {
    AX_RECORD_PREVIEW_POINTS = 2,
    AX_RECORD_PREVIEW_FACETS = 4,
    AX_RECORD_PREVIEW_FACES = 6,
};

// Neutral curve type codes (the type line of a 301 record).
enum AX_RECORD_CURVE_TYPE : int32_t {
    AX_CURVE_TYPE_NURBS = 1,
    AX_CURVE_TYPE_LINE = 2,
    AX_CURVE_TYPE_CIRCLE = 3,
    AX_CURVE_TYPE_ELLIPSE = 4,
    AX_CURVE_TYPE_PARABOLA = 5,
    AX_CURVE_TYPE_HYPERBOLA = 6,
    AX_CURVE_TYPE_DEGENERATE = 7,
    AX_CURVE_TYPE_UV = 8,
    AX_CURVE_TYPE_BEZIER = 9,
    AX_CURVE_TYPE_UV3D = 10,
};

// Neutral surface type codes (the type line of a 401 record).
enum AX_RECORD_SURFACE_TYPE : int32_t {
    AX_SURFACE_TYPE_NURBS = 1,
    AX_SURFACE_TYPE_PLANE = 2,
    AX_SURFACE_TYPE_SPHERE = 3,
    AX_SURFACE_TYPE_CYLINDER = 4,
    AX_SURFACE_TYPE_CONE = 5,
    AX_SURFACE_TYPE_TORUS = 6,
    AX_SURFACE_TYPE_REVOLUTION = 7,
    AX_SURFACE_TYPE_TABCYL = 8,
    AX_SURFACE_TYPE_BEZIER = 9,
    AX_SURFACE_TYPE_INFINITE_PLANE = 10,
};

// Result codes of the layout functions.
enum AX_RECORD_RC : int {
    AX_RECORD_OK = 0,
    // End of the file before a line.
    AX_RECORD_RC_END = 1,
    // The system refused a read, a write, a flush or a close.
    AX_RECORD_RC_IO = 2,
    // A text could not be formatted, or does not fit its field.
    AX_RECORD_RC_FORMAT = 3,
    // A line longer than AX_RECORD_MAX_LINE.
    AX_RECORD_RC_LONG_LINE = 4,
    // A count larger than the bytes left in the file can hold.
    AX_RECORD_RC_COUNT = 5,
};

// ---- Text conventions ----

// Integer field, right-aligned in 8 columns.
#define AX_RECORD_I8 "%8" PRId32
// Reals: units, tolerances and lengths; coordinates and matrices; points of
// preview meshes.
#define AX_RECORD_R16 "%16.5E"
#define AX_RECORD_R25 "%25.16E"
#define AX_RECORD_R23 "%23.14E"

enum : int {
    // Integers of an integer list per line.
    AX_RECORD_INTS_PER_LINE = 10,
    // Reals of a real block per line.
    AX_RECORD_REALS_PER_LINE = 3,
    // Columns of a name field; the name itself takes at most one less.
    AX_RECORD_NAME_WIDTH = 80,
    // The line buffer of the version-1 and version-2 readers.
    AX_RECORD_LINE_SIZE = 256,
    // Switches written into the file header, 80 to a line.
    AX_RECORD_SWITCH_COUNT = 320,
    AX_RECORD_SWITCHES_PER_LINE = 80,
};

// Longest line the line reader accepts (property and data lines can be
// longer than the readers' classic 255 characters; a file with longer lines
// is refused rather than held in memory).
enum : int64_t { AX_RECORD_MAX_LINE = 1 << 20 };

// Structural lines, without their "\n".
extern const char* const AX_RECORD_GROUP_END;   // "  9"
extern const char* const AX_RECORD_SECTION_END; // "  99"

// The model's output version as the records see it.
struct AX_RECORD_VERSION {
    int32_t iMajor;
    int32_t iMinor;
    int32_t iThird;
    int32_t iFourth;

    bool IsAtLeast(int32_t iMaj, int32_t iMin) const
    {
        return iMajor > iMaj || (iMajor == iMaj && iMinor >= iMin);
    }
    // A closed code or flag 2 (periodic) is written as 1 (closed) below
    // these versions: 1.x, 2.0 to 2.6 and 3.0 to 3.2.
    bool KeepsPeriodic() const
    {
        return (iMajor == 2 && iMinor >= 7) || (iMajor == 3 && iMinor >= 3) || iMajor > 3;
    }
    // From 3.1 on (a body member of a version-3 package) layers are -1.
    bool HidesLayer() const { return iMajor > 3 || (iMajor == 3 && iMinor > 0); }
};

// The current model's output version. 0; 1 no current model; the
// accessor's code.
int ax_GetRecordOutputVersion(AX_RECORD_VERSION* pzVersion);

// ---- Record text ----

// Lines of one record (or of a few structural lines) built in memory with
// the "C" numeric conventions. A formatting failure is kept (Failed) and
// makes the checked write refuse the text.
class KelRecordText {
public:
    KelRecordText() = default;

    // Another text's lines (and its failure) after these.
    void Add(const KelRecordText& zOther);
    // printf-style with the "C" numeric locale; the caller writes "\n".
    void Format(const char* acFormat, ...) __attribute__((format(printf, 2, 3)));
    // The text and "\n".
    void Line(const char* acText);
    // "%8d%8d\n": a group head.
    void GroupHead(int32_t iCode, int32_t nCount);
    // "  9\n", "  99\n".
    void GroupEnd();
    void SectionEnd();
    // Ten "%8d" to a line; a partial last line is closed; nothing at all
    // for n = 0.
    void IntList(const int32_t* aiValue, int64_t n);
    // Three reals of the form to a line, the last partial line closed;
    // nothing for n = 0.
    void RealBlock(const char* acRealFormat, const double* adValue, int64_t n);
    // "%-80s\n": at most 79 bytes of the text, cut only between characters
    // of the ANSI code page, padded with blanks to 80 columns.
    void Name(const char* acAcpText);

    bool Failed() const { return m_bFailed; }
    const std::string& Text() const { return m_strText; }
    void Clear();

private:
    void AppendFormatted(const char* acFormat, va_list args) __attribute__((format(printf, 2, 0)));

    std::string m_strText;
    bool m_bFailed = false;
};

// A text in the current character-set mode in the ANSI code page, as the
// record files hold texts.
std::string ax_RecordAcpText(const char* acText);

// True when the text is fit to be one line of a record: no line break.
bool ax_IsRecordLineText(const char* acText);

// ---- Checked writes ----

// Writes the whole text. AX_RECORD_OK; AX_RECORD_RC_FORMAT for a text that
// failed to build (nothing written); AX_RECORD_RC_IO when the system did
// not take every byte or the stream is in error.
int ax_WriteRecordText(FILE* pzFile, const KelRecordText& zText);
// Flushes the stream: AX_RECORD_OK or AX_RECORD_RC_IO.
int ax_FlushRecordFile(FILE* pzFile);

// ---- Switch lines of the file header ----

// One switch line: a character per switch, "0" to "9" for 0 to 9 and "a"
// to "z" for 10 to 35. A value above 35 is written as "*" (which readers
// that know only the 36 characters take for 0, as they took the "0" of
// older files), and its value follows the 80 characters of the line as two
// upper-case hexadecimal digits, in switch order. A line without such a
// value is exactly the 80 characters. No "\n".
std::string ax_FormatSwitchLine(const int32_t aiValue[AX_RECORD_SWITCHES_PER_LINE]);
// The values of a switch line read (any characters after the tail are
// ignored; positions beyond the line, and any other character, give 0).
// AX_RECORD_OK; AX_RECORD_RC_FORMAT when a "*" has no two hexadecimal
// digits in the tail (that switch reads 0).
int ax_ParseSwitchLine(const char* acLine, int32_t aiValue[AX_RECORD_SWITCHES_PER_LINE]);

// ---- Reading ----

// The next line whole, without its "\n" and without one "\r" before it.
// AX_RECORD_OK; AX_RECORD_RC_END at the end of the file (an unterminated
// last line is a line); AX_RECORD_RC_IO on a read error;
// AX_RECORD_RC_LONG_LINE for a line longer than AX_RECORD_MAX_LINE (the
// rest of it is not read).
int ax_ReadRecordLine(FILE* pzFile, std::string* pstrLine);
// Whether nCount items of at least nBytesEach bytes each can still follow
// in a seekable file: AX_RECORD_OK, or AX_RECORD_RC_COUNT for a negative
// count or one the remaining bytes cannot hold; AX_RECORD_RC_IO when the
// stream cannot be put back where it was. A stream that cannot tell its
// size checks only the sign.
int ax_CheckRecordCount(FILE* pzFile, int64_t nCount, int64_t nBytesEach);

#endif
