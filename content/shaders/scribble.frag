// The canvas of a scribble. Where the render texture is white, as the pen leaves it, the source picture shows.
// Any other colour has been copied or stamped in, and shows as it is.
uniform sampler2D _RenderTex;
uniform sampler2D _SourceTex;
uniform sampler2D _MaskTex;
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Cutoff;
uniform float _BlendDst;

void main() {
    vec4 paint = texture2D(_RenderTex, uv);
    vec4 source = texture2D(_SourceTex, uv);
    // Paint is multiplied by its alpha; what exceeds that is left of the blank canvas.
    float blank = max(max(paint.r, max(paint.g, paint.b)) - paint.a, 0.0);
    vec3 shade = max(paint.rgb - blank, 0.0) / max(paint.a, 0.001);

    // Stamped into another canvas, it replaces what is there, so a soft edge would cut a seam into older paint.
    bool stamping = _BlendDst == 0.0;
    vec4 shown = vec4(shade, paint.a);
    if (all(greaterThan(shade, _Color.rgb - 0.015))) {
        shown = vec4(source.rgb, min(source.a, stamping ? step(0.5, paint.a) : paint.a));
    }
    shown.a = min(shown.a, texture2D(_MaskTex, uv).a);
    if (shown.a < _Cutoff) discard;
    shown *= vec4(_Color.rgb, _Alpha);
    // A stamp's white is made a little warm, or it would be taken for the pen's.
    if (stamping && min(shown.r, shown.g) > 0.97) shown.b = min(shown.b, 0.97);
    gl_FragColor = stamping ? vec4(shown.rgb * shown.a, shown.a) : shown;
}
