/* Measures a start of Lumora from outside, as a whole process under an X
 * server: the time from the start to the splash window on screen, to the
 * main window drawn, then the resident memory 5 s after the start and the
 * CPU time the process uses in 30 idle seconds (none when 0 is asked for).
 *
 *   cc -O2 -o startwatch startwatch.c -lX11
 *   DISPLAY=:131 ./startwatch /path/to/lumora
 *
 * Run it in a folder whose Startup.dat names a readable configuration, so
 * that no message box stops the start. "On screen" means mapped and painted:
 * the window's centre shows the window background (splash), the map's centre
 * is painted and the margin left of the map, half-way down, is black (main
 * window; the date captions higher up on that edge are not black).
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static unsigned long pixel_at(Display* d, int x, int y) {
    XImage* img = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img) return 0;
    unsigned long p = XGetPixel(img, 0, 0) & 0xffffff;
    XDestroyImage(img);
    return p;
}

/* The first viewable top-level window whose name starts with `prefix`. */
static int find_window(Display* d, Window w, const char* prefix, XWindowAttributes* out) {
    char* name = NULL;
    XWindowAttributes a;
    if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && XFetchName(d, w, &name) &&
        name) {
        int match = strncmp(name, prefix, strlen(prefix)) == 0;
        XFree(name);
        if (match) {
            Window child;
            XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &a.x, &a.y, &child);
            *out = a;
            return 1;
        }
    }
    Window root, parent, *kids = NULL;
    unsigned int n = 0;
    int found = 0;
    if (XQueryTree(d, w, &root, &parent, &kids, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i) found = find_window(d, kids[i], prefix, out);
        if (kids) XFree(kids);
    }
    return found;
}

static long cpu_ticks(pid_t pid) {
    char path[64], buf[1024];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    if (!fgets(buf, sizeof buf, f)) buf[0] = 0;
    fclose(f);
    char* p = strrchr(buf, ')');
    long utime = 0, stime = 0;
    if (p) sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime, &stime);
    return utime + stime;
}

static long rss_kb(pid_t pid) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    long kb = -1;
    if (!f) return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld", &kb) == 1) break;
    fclose(f);
    return kb;
}

/* Windows come and go while they are searched: ignore the errors that gives. */
static int ignore_errors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: startwatch program [idle-seconds]\n");
        return 2;
    }
    int idle = argc > 2 ? atoi(argv[2]) : 30;
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "no display\n");
        return 2;
    }
    XSetErrorHandler(ignore_errors);
    double t0 = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execl(argv[1], argv[1], (char*)NULL);
        _exit(127);
    }
    double splash = -1, drawn = -1;
    XWindowAttributes a;
    while (now_ms() - t0 < 20000 && drawn < 0) {
        if (splash < 0 && find_window(d, DefaultRootWindow(d), "Welcome to Lumora", &a)) {
            unsigned long p = pixel_at(d, a.x + a.width / 2, a.y + a.height / 2);
            if (p != 0) splash = now_ms() - t0;
        }
        if (find_window(d, DefaultRootWindow(d), "Lumora (", &a)) {
            /* Map centre: right half of the screen, a third down. Margin:
             * the left edge, half-way down, beside the map. */
            unsigned long map = pixel_at(d, a.x + a.width * 3 / 4, a.y + a.height / 3);
            unsigned long strip = pixel_at(d, a.x + 2, a.y + a.height / 2);
            if (strip == 0 && map != 0 && map != 0xefefef) drawn = now_ms() - t0;
        }
        nanosleep(&(struct timespec){0, 2000000}, NULL);
    }
    printf("start to splash on screen: %.0f ms\n", splash);
    printf("start to main window drawn: %.0f ms\n", drawn);
    fflush(stdout);
    const double rssAt = 5000;
    while (now_ms() - t0 < rssAt) nanosleep(&(struct timespec){0, 10000000}, NULL);
    printf("resident memory: %.1f MB\n", rss_kb(pid) / 1024.0);
    if (idle > 0) {
        long hz = sysconf(_SC_CLK_TCK);
        long c0 = cpu_ticks(pid);
        sleep((unsigned)idle);
        long c1 = cpu_ticks(pid);
        printf("CPU time in %d idle seconds: %.2f s\n", idle, (double)(c1 - c0) / hz);
    }
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    XCloseDisplay(d);
    return 0;
}
