<?xml version="1.0"?>
<CSD_data>
<Granostereolab> 1.61 </Granostereolab>
<sample_data>
<name>A&amp;B.csd</name>
<short>1.0</short>
<inter>2</inter>
<long>3.5</long>
<fabric>F</fabric>
<quality>7</quality>
<orientation>N</orientation>
<roundness>4</roundness>
<vpa_correction>correct</vpa_correction>
<phase_vol>12.5</phase_vol>
<vesicle_correction>5</vesicle_correction>
</sample_data>
<scale>
<scale_type>log10</scale_type>
<scale_val>3</scale_val>
</scale>
<size1>
<area>100</area>
<data_type><col1>Box_Len</col1></data_type>
<data_type><col2></col2></data_type>
<outline>
<col1>2.5 </col1>
<col2>1.2 </col2>
<col3> </col3>
<orient>0 </orient>
<X>10 </X>
<Y>20 </Y>
<note>x&lt;y </note>
</outline>
<outline>
<col1>1.8 </col1>
<col2>0 </col2>
<col3>1.1 </col3>
</outline>
</size1>
<size2>
<area>50</area>
<data_type><col1>Box_Len</col1></data_type>
<data_type><col2></col2></data_type>
<outline>
<col1>3 </col1>
<col2> </col2>
<col3> </col3>
</outline>
</size2>
<notes>
<li>first</li>
<li>R&amp;amp;D</li>
</notes>
</CSD_data>
