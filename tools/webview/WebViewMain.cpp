// orvandel-webview: the social web app's window. The game starts it, sends one JSON order a line on its standard
// input and reads the web view's events, one a line, from its standard output. It ends when the game does.

#include "WebViewWindow.h"

#include <csignal>
#include <cstdio>
#include <gtk/gtk.h>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

namespace
{

gboolean OnInput(GIOChannel* channel, GIOCondition condition, gpointer data)
{
    auto* window = static_cast<Orv::WebViewTool::WebViewWindow*>(data);
    if (condition & G_IO_IN)
    {
        gchar* line = nullptr;
        gsize length = 0;
        const GIOStatus status = g_io_channel_read_line(channel, &line, &length, nullptr, nullptr);
        if (status == G_IO_STATUS_NORMAL && line)
        {
            std::string order(line, length);
            g_free(line);
            while (!order.empty() && (order.back() == '\n' || order.back() == '\r'))
                order.pop_back();
            if (!order.empty())
                window->Order(order);
            return TRUE;
        }
        g_free(line);
        if (status == G_IO_STATUS_AGAIN)
            return TRUE;
    }
    // The game closed its end: it is gone or quitting.
    gtk_main_quit();
    return FALSE;
}

} // namespace

int main(int argc, char** argv)
{
    // Ends with the game, also when the game could not say so.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == 1)
        return 0;
    // Software-drawn desktops (and Xvfb) have no buffers to share with the web process.
    g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
    if (!gtk_init_check(&argc, &argv))
    {
        std::fprintf(stderr, "orvandel-webview: no display\n");
        return 1;
    }
    Orv::WebViewTool::WebViewWindow window;
    GIOChannel* input = g_io_channel_unix_new(STDIN_FILENO);
    g_io_channel_set_encoding(input, nullptr, nullptr); // orders are bytes; their JSON reader checks them
    g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), OnInput, &window);
    gtk_main();
    g_io_channel_unref(input);
    return 0;
}
