// A painter's pen, and with _IsCanvas its canvas, unless that is a scribble.
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Cutoff;
uniform float _BlendSrc;
uniform sampler2D _MaskTex;
uniform float _IsCanvas;
// The pen of a scribble, which leaves white: see scribble.frag.
uniform float _Uncovers;

void main() {
    vec4 paint = texture2D(_MainTex, uv);
    // Fading out below the threshold, where a cut would leave jagged edges.
    float alpha = paint.a * clamp(2.0 * paint.a / max(_Cutoff, 0.001) - 1.0, 0.0, 1.0);
    vec3 shade;
    if (_IsCanvas > 0.5) {
        // Paint is multiplied by its alpha; what exceeds that is left of the blank canvas.
        float blank = max(max(paint.r, max(paint.g, paint.b)) - paint.a, 0.0);
        shade = max(paint.rgb - blank, 0.0) / max(paint.a, 0.001) * _Color.rgb;
        alpha = min(alpha, texture2D(_MaskTex, uv).a) * _Alpha;
    } else {
        shade = mix(paint.rgb * color.rgb, vec3(1.0), _Uncovers);
        alpha *= min(color.a, _Alpha);
    }
    gl_FragColor = vec4(_BlendSrc == 1.0 ? shade * alpha : shade, alpha);
}
