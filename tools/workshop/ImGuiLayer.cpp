/*
 * Feeds SDL events to Dear ImGui, shares them out between panels and scene, and draws the panels
 * with its own GL program. A frame runs PumpEvents, NewFrame, the panels' own calls and then
 * Render. PumpEvents records pointer and buttons, which NewFrame copies into ImGui's input state.
 * Render hands the finished draw lists to Gl, which uploads and draws them list by list. Gl
 * changes GL state directly, so it tells the engine's state cache to forget what it knew.
 */
#include "workshop/ImGuiLayer.h"

#include "engine/render/GlState.h"
#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <stdexcept>
#include <string>

namespace Workshop
{

namespace
{

constexpr const char* VERTEX_SHADER = R"(#version 300 es
uniform mat4 u_Projection;
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Color;
out vec2 v_UV;
out vec4 v_Color;
void main()
{
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = u_Projection * vec4(a_Position, 0.0, 1.0);
}
)";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Texture;
in vec2 v_UV;
in vec4 v_Color;
out vec4 o_Color;
void main()
{
    o_Color = v_Color * texture(u_Texture, v_UV);
}
)";

// Returns a shader object the caller must delete. A failed compile throws with the driver's log,
// cut to 511 characters by the buffer.
GLuint Compile(GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        throw std::runtime_error(std::string("the panel shader does not compile: ") + log);
    }
    return shader;
}

} // namespace

/// The GL objects of the panels' drawing.
struct ImGuiLayer::Gl
{
    GLuint program = 0;
    GLint projection = -1;
    GLint texture = -1;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLuint font = 0;

    // Needs a current GL context and an existing ImGui context, since it both creates GL objects
    // and reads the font atlas.
    Gl()
    {
        program = glCreateProgram();
        const GLuint vs = Compile(GL_VERTEX_SHADER, VERTEX_SHADER);
        const GLuint fs = Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        // Deleting an attached shader only marks it: GL keeps it until the program lets go of it,
        // so the handles can be dropped here.
        glDeleteShader(vs);
        glDeleteShader(fs);
        projection = glGetUniformLocation(program, "u_Projection");
        texture = glGetUniformLocation(program, "u_Texture");
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        // Each attribute pointer below remembers the buffer bound at its call. Draw can therefore
        // refill this same buffer without describing the vertex layout again.
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
        // The colour is packed into four bytes; normalising turns 0 to 255 into 0.0 to 1.0 for the
        // shader.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
        glBindVertexArray(0);

        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        glGenTextures(1, &font);
        glBindTexture(GL_TEXTURE_2D, font);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        // ImGui puts this id into the draw commands that use the font, and Draw casts it back to a
        // texture name.
        ImGui::GetIO().Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(font)));
        Engine::GlState::Forget();
    }

    ~Gl()
    {
        glDeleteTextures(1, &font);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        glDeleteVertexArrays(1, &vao);
        glDeleteProgram(program);
    }

    // Expects the target to be bound already. Sets all the state it relies on, because the
    // engine's frame may have left anything behind.
    void Draw(const ImDrawData& data, int width, int height)
    {
        glViewport(0, 0, width, height);
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        // Colour is blended by source alpha, while alpha itself is accumulated with factor one, so
        // a translucent panel does not lower the alpha of an opaque target.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_SCISSOR_TEST);
        glUseProgram(program);
        const float l = data.DisplayPos.x;
        const float r = data.DisplayPos.x + data.DisplaySize.x;
        const float t = data.DisplayPos.y;
        const float b = data.DisplayPos.y + data.DisplaySize.y;
        // Column by column, this maps ImGui's space, with y pointing down, to clip space. For an
        // 800 by 600 display at the origin, x 0 and 800 become -1 and 1, and y 0 and 600 become 1
        // and -1.
        const float ortho[16] = {2.0f / (r - l),    0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r),
                                 (t + b) / (b - t), 0, 1};
        glUniformMatrix4fv(projection, 1, GL_FALSE, ortho);
        glUniform1i(texture, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vao);
        for (int n = 0; n < data.CmdListsCount; ++n)
        {
            const ImDrawList& list = *data.CmdLists[n];
            glBindBuffer(GL_ARRAY_BUFFER, vbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size * sizeof(ImDrawVert)),
                         list.VtxBuffer.Data, GL_STREAM_DRAW);
            // The index buffer binding belongs to the bound vertex array, so this must come after
            // the array is bound.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size * sizeof(ImDrawIdx)),
                         list.IdxBuffer.Data, GL_STREAM_DRAW);
            for (const ImDrawCmd& cmd : list.CmdBuffer)
            {
                const ImVec4 clip(cmd.ClipRect.x - l, cmd.ClipRect.y - t, cmd.ClipRect.z - l, cmd.ClipRect.w - t);
                // An empty or inverted rectangle shows nothing, and glScissor rejects negative
                // sizes.
                if (clip.z <= clip.x || clip.w <= clip.y)
                    continue;
                // GL counts scissor rows from the bottom. With a height of 600, a clip from y 100
                // to 150 starts at row 450 and is 50 high.
                glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(static_cast<float>(height) - clip.w),
                          static_cast<GLsizei>(clip.z - clip.x), static_cast<GLsizei>(clip.w - clip.y));
                glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.TextureId)));
                // ImDrawIdx is 16 or 32 bits wide depending on how ImGui is configured, and the
                // offset counts indices, so it is turned into bytes.
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                               sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(cmd.IdxOffset * sizeof(ImDrawIdx)));
            }
        }
        glBindVertexArray(0);
        glDisable(GL_SCISSOR_TEST);
        // The engine's state cache must not trust what it last set.
        Engine::GlState::Forget();
    }
};

ImGuiLayer::ImGuiLayer(Engine::Window& window) : m_Window(window)
{
    ImGui::CreateContext();
    // Without a file name ImGui neither loads nor saves window layouts.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window.SdlWindow(), nullptr);
    // Comes last because building Gl needs the ImGui context created above.
    m_Gl = std::make_unique<Gl>();
}

ImGuiLayer::~ImGuiLayer()
{
    // Goes in reverse order of creation: the GL objects first, the ImGui context last.
    m_Gl.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool ImGuiLayer::PumpEvents(const std::function<void(const SDL_Event&)>& other)
{
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_MOUSEMOTION)
            m_Pointer = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
        {
            m_Pointer = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            // SDL's buttons become ImGui's numbering: left 0, right 1, and every other button
            // shares slot 2.
            const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                               : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                         : 2;
            m_Down[button] = event.type == SDL_MOUSEBUTTONDOWN;
            // Stays set even if the release follows in the same batch of events; NewFrame clears
            // it.
            m_Pressed[button] = m_Pressed[button] || m_Down[button];
        }
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
            open = false;
        bool toScene = true;
        // The place of the press decides who owns the whole gesture. A drag begun on the scene
        // keeps reaching it while crossing a panel.
        if (event.type == SDL_MOUSEBUTTONDOWN)
            toScene = m_ScenePress = !PanelAt(m_Pointer);
        else if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEMOTION)
        {
            // The flag is read before it is cleared, so the release that ends a scene drag still
            // gets there. Keys, window events and others skip these branches and always go on.
            toScene = m_ScenePress || !WantsMouse();
            if (event.type == SDL_MOUSEBUTTONUP)
                m_ScenePress = false;
        }
        else if (event.type == SDL_MOUSEWHEEL)
            toScene = !WantsMouse();
        if (toScene)
            other(event);
    }
    return open;
}

void ImGuiLayer::NewFrame()
{
    ImGui_ImplSDL2_NewFrame();
    // The backend asks the window system for the pointer only while the window has the focus, which a window
    // without a window manager never gets; the events say where it is all the same.
    ImGuiIO& io = ImGui::GetIO();
    // A negative x is the starting value, meaning no mouse event has come yet.
    if (m_Pointer.x >= 0.0f)
        io.MousePos = ImVec2(m_Pointer.x, m_Pointer.y);
    // A press and release within one frame still show as a press first.
    for (std::size_t b = 0; b < m_Down.size(); ++b)
    {
        // For a click within one frame m_Down is false but m_Pressed true, so ImGui sees the
        // button down now and up in the next frame.
        io.MouseDown[b] = m_Down[b] || m_Pressed[b];
        m_Pressed[b] = false;
    }
    ImGui::NewFrame();
}

void ImGuiLayer::Render()
{
    ImGui::Render();
    const auto size = m_Window.Size();
    m_Window.BindTarget();
    m_Gl->Draw(*ImGui::GetDrawData(), size.x, size.y);
}

bool ImGuiLayer::WantsMouse() const
{
    return ImGui::GetIO().WantCaptureMouse;
}

bool ImGuiLayer::PanelAt(glm::vec2 point) const
{
    const ImGuiContext* context = ImGui::GetCurrentContext();
    if (!context)
        return false;
    // While a control is held, as when a slider is dragged, every point counts as the panel's.
    if (ImGui::IsAnyItemActive())
        return true;
    // Rectangles are tested directly because WantsMouse only changes in NewFrame, too late for a
    // press in the current batch. Windows that take no mouse input let the press through.
    for (const ImGuiWindow* window : context->Windows)
        if (window->WasActive && !window->Hidden && (window->Flags & ImGuiWindowFlags_NoMouseInputs) == 0 &&
            window->Rect().Contains(ImVec2(point.x, point.y)))
            return true;
    return false;
}

} // namespace Workshop
