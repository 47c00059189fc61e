// The print spooler, CUPS: its destinations with the printable area of their default media and
// their default resolution, and a PDF sent as one job. The spooler's library is opened on the
// first print, not linked: with the libraries it needs (TLS, Kerberos, service discovery) it
// would add about 10 ms to every start of the program, which prints rarely.
#include <cups/cups.h>
#include <dlfcn.h>

#include <cstdio>

#include "platform/printer_internal.h"

namespace {
// Looks up a fixed list of CUPS functions at run time and uses them to describe the spooler's
// destinations and to submit a PDF. Both entry points take the function table from OpenCups, open
// a connection of their own with Connect and close it before returning, so the table is the only
// state they share. The list macro drives both the table's fields and the lookups that fill them,
// so a function added to the list is declared and loaded together.
#define PELMUTTO_CUPS_CALLS(X)                                                                     \
    X(cupsCancelJob2)                                                                              \
    X(cupsCopyDestInfo)                                                                            \
    X(cupsCreateJob)                                                                               \
    X(cupsEncryption)                                                                              \
    X(cupsFindDestDefault)                                                                         \
    X(cupsFinishDocument)                                                                          \
    X(cupsFreeDestInfo)                                                                            \
    X(cupsFreeDests)                                                                               \
    X(cupsGetDestMediaDefault)                                                                     \
    X(cupsGetDests2)                                                                               \
    X(cupsLastErrorString)                                                                         \
    X(cupsServer)                                                                                  \
    X(cupsStartDocument)                                                                           \
    X(cupsWriteRequestData)                                                                        \
    X(httpClose)                                                                                   \
    X(httpConnect2)                                                                                \
    X(httpSetTimeout)                                                                              \
    X(ippGetResolution)                                                                            \
    X(ippGetValueTag)                                                                              \
    X(ippPort)

struct CUPSCALLS {
// The field has the function's own name, so :: is needed to reach the declaration in cups.h.
// decltype takes only its type and never evaluates it, which leaves no reference for the linker to
// resolve.
#define PELMUTTO_CUPS_CALL(name) decltype(&::name) name;
    PELMUTTO_CUPS_CALLS(PELMUTTO_CUPS_CALL)
#undef PELMUTTO_CUPS_CALL
};

const char* const kCupsLibrary = "libcups.so.2";

// Every call of the library, or none (with a line saying why) when it or one of its calls is
// missing; the library stays open for the rest of the run.
const CUPSCALLS* OpenCups() {
    static CUPSCALLS s_Calls;
    // The initializer runs once, on the first call, and its answer is kept: after a failure later
    // calls return null without trying again or printing a second line.
    static const bool s_Open = [] {
        void* library = dlopen(kCupsLibrary, RTLD_LAZY | RTLD_LOCAL);
        bool all = library != nullptr;
// Once a lookup fails, the test of all skips the remaining ones, so the dlerror below still tells
// of the first missing function.
#define PELMUTTO_CUPS_CALL(name)                                                                   \
    if (all) all = (s_Calls.name = (decltype(&::name))dlsym(library, #name)) != nullptr;
        PELMUTTO_CUPS_CALLS(PELMUTTO_CUPS_CALL)
#undef PELMUTTO_CUPS_CALL
        if (!all)
            fprintf(stderr, "Printing: the print spooler's library %s: %s\n", kCupsLibrary,
                    dlerror());
        return all;
    }();
    return s_Open ? &s_Calls : nullptr;
}
#undef PELMUTTO_CUPS_CALLS

// Stands for both axes when a destination reports no usable resolution.
const int DEFAULT_DPI = 300;
const double HUNDREDTHS_MM_PER_INCH = 2540.0;
const int A4_WIDTH = 21000; // hundredths of a millimetre
const int A4_LENGTH = 29700;

http_t* Connect(const CUPSCALLS& c, int timeoutMs) {
    http_t* http = c.httpConnect2(c.cupsServer(), c.ippPort(), nullptr, AF_UNSPEC,
                                  c.cupsEncryption(), 1, timeoutMs, nullptr);
    // The connection attempt is limited in milliseconds, but this limit on later waits is in
    // seconds: 5000 becomes 6.0. The added second keeps it above zero even for a timeout of 0.
    if (http) c.httpSetTimeout(http, timeoutMs / 1000.0 + 1.0, nullptr, nullptr);
    if (!http) fprintf(stderr, "Printing: no print spooler at %s\n", c.cupsServer());
    return http;
}

void ReadResolution(const CUPSCALLS& c, http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int* x,
                    int* y) {
    *x = *y = DEFAULT_DPI;
    ipp_attribute_t* a = c.cupsFindDestDefault(http, dest, info, "printer-resolution");
    if (!a || c.ippGetValueTag(a) != IPP_TAG_RESOLUTION) return;
    ipp_res_t units;
    int yres = 0, xres = c.ippGetResolution(a, 0, &yres, &units);
    // Dots per centimetre become dots per inch, rounded to the nearest: 118 gives 299.72 + 0.5,
    // cut to 300.
    if (units == IPP_RES_PER_CM) xres = (int)(xres * 2.54 + 0.5), yres = (int)(yres * 2.54 + 0.5);
    // Both axes are taken or neither: a value outside 1 to 9600 on one axis leaves the default on
    // both, so the divisions by the resolution elsewhere never meet a zero.
    if (xres > 0 && yres > 0 && xres <= 9600 && yres <= 9600) *x = xres, *y = yres;
}

PLATPRINTER Describe(const CUPSCALLS& c, http_t* http, cups_dest_t* dest) {
    PLATPRINTER p{};
    p.name = dest->name;
    p.kind = PLATPRINTER_SPOOLER;
    cups_dinfo_t* info = c.cupsCopyDestInfo(http, dest);
    cups_size_t size{};
    // Without a usable default medium the sheet is A4 with no margins. The whole record is cleared
    // first, so that margins from a rejected answer cannot mix with the A4 size.
    if (!info || !c.cupsGetDestMediaDefault(http, dest, info, 0, &size) || size.width <= 0 ||
        size.length <= 0) {
        size = {};
        size.width = A4_WIDTH, size.length = A4_LENGTH;
    }
    ReadResolution(c, http, dest, info, &p.logPixelsX, &p.logPixelsY);
    c.cupsFreeDestInfo(info);
    const double toPt = 72.0 / HUNDREDTHS_MM_PER_INCH;
    p.pageWidthPt = size.width * toPt;
    p.pageHeightPt = size.length * toPt;
    p.leftPt = size.left * toPt;
    p.topPt = size.top * toPt;
    // The printable width in device pixels, with the fraction cut so that it does not pass the
    // margin: A4 without margins at 300 dpi is 21000 * 300 / 2540 = 2480.3, giving 2480.
    p.horzRes = (int32_t)((double)(size.width - size.left - size.right) * p.logPixelsX /
                          HUNDREDTHS_MM_PER_INCH);
    p.vertRes = (int32_t)((double)(size.length - size.top - size.bottom) * p.logPixelsY /
                          HUNDREDTHS_MM_PER_INCH);
    return p;
}
} // namespace

std::vector<PLATPRINTER> SpoolerDestinations(int timeoutMs, int* defaultIndex) {
    *defaultIndex = -1;
    std::vector<PLATPRINTER> printers;
    const CUPSCALLS* c = OpenCups();
    http_t* http = c ? Connect(*c, timeoutMs) : nullptr;
    if (!http) return printers;
    cups_dest_t* dests = nullptr;
    int count = c->cupsGetDests2(http, &dests);
    for (int i = 0; i < count; ++i) {
        // An instance is a saved set of options for a queue that is listed already; as only the
        // queue's name is kept, it would show up as a duplicate.
        if (dests[i].instance) continue;
        // Taken before the push, so it is an index into the returned list and not into dests: with
        // one instance skipped before it, the default at i = 2 gets index 1.
        if (dests[i].is_default) *defaultIndex = (int)printers.size();
        printers.push_back(Describe(*c, http, &dests[i]));
    }
    c->cupsFreeDests(count, dests);
    c->httpClose(http);
    return printers;
}

int SpoolerSubmit(const std::string& destination, const std::string& title, const std::string& pdf,
                  int timeoutMs) {
    const CUPSCALLS* c = OpenCups();
    http_t* http = c ? Connect(*c, timeoutMs) : nullptr;
    if (!http) return 0;
    int job = c->cupsCreateJob(http, destination.c_str(), title.c_str(), 0, nullptr);
    // The final 1 marks this as the job's last document, so the spooler need not wait for more.
    // HTTP_STATUS_CONTINUE means that it is ready for the data.
    int ok = job > 0 && c->cupsStartDocument(http, destination.c_str(), job, title.c_str(),
                                             CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    // The steps must follow in this order, and the first that fails turns ok to 0 and skips the
    // rest.
    ok = ok && c->cupsWriteRequestData(http, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    ok = ok && c->cupsFinishDocument(http, destination.c_str()) == IPP_STATUS_OK;
    if (!ok) {
        // The reason is printed before the cancel below, since that is a request of its own and
        // may replace the last error.
        fprintf(stderr, "Printing: %s refused the job: %s\n", destination.c_str(),
                c->cupsLastErrorString());
        // A job that was created but not completed would otherwise stay in the queue.
        if (job > 0) c->cupsCancelJob2(http, destination.c_str(), job, 0);
    }
    c->httpClose(http);
    return ok;
}
