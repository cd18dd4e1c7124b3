// Shows what lies in the window _ClipRect2 and under the alpha of _MaskTex.
// The texture's place, _ClipRect, is two opposite corners. For SpriteTextureRectMask.
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform vec4 _ClipRect2;
uniform sampler2D _MaskTex;

void main() {
    vec2 spot = (world - _ClipRect.xy) / (_ClipRect.zw - _ClipRect.xy);
    vec2 inside = step(min(_ClipRect2.xy, _ClipRect2.zw), world) * step(world, max(_ClipRect2.xy, _ClipRect2.zw));
    inside *= step(0.0, spot) * step(spot, vec2(1.0));
    gl_FragColor = texture2D(_MainTex, uv) * color * _Color;
    gl_FragColor.a *= inside.x * inside.y * texture2D(_MaskTex, spot).a;
}
